#pragma once

#include <QString>

#include <vector>

namespace tesmir {

// One example action script of the demo show.
struct DemoScript {
    const char* category;
    const char* name;
    const char* description;
    int version;
    // What the script does, as a short function body.
    const char* body;
};

const std::vector<DemoScript>& demoScripts();
// The script's text: the header the script runtime reads, then its body.
QString demoScriptText(const DemoScript& script);

} // namespace tesmir
