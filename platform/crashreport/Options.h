#pragma once

#include <string>

namespace crashreport {

// What the reporter is started with.
struct Options {
    // The service's project address ("https://<public key>@<host>/<project id>"); empty keeps
    // every report in the local file of the database folder and sends nothing.
    std::string dsn;
    // The folder of the reports, made (mode 0700) when missing.
    std::string databasePath;
    // Written into every event, e.g. "tesmir@1.5.6".
    std::string release;
    std::string environment;
    // Kept for the record only: the reporter starts no program.
    std::string handlerPath;
    // Every event and breadcrumb is also printed on stderr, with what became of each transfer.
    bool debug = false;
};

} // namespace crashreport
