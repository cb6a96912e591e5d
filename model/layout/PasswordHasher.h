#pragma once

#include <QString>

#include <cstddef>

namespace tesmir {

// Passwords as argon2id hashes in the PHC string format ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"),
// each with its own random salt. The cost is a setting of the program, made at start-up on the
// GUI thread; a stored hash keeps the cost it was made with, so changing it spoils no password.
class PasswordHasher {
public:
    struct Cost {
        unsigned long long opsLimit;
        std::size_t memLimit; // bytes
    };

    // libsodium's interactive cost (2 passes over 64 MiB) until set otherwise.
    static Cost cost();
    static void setCost(const Cost& cost);
    // The cheapest cost libsodium allows, for tests and for machines that cannot afford more.
    static Cost minimumCost();

    // The stored form of a clear password; empty when hashing failed (no memory for the cost).
    static QString hash(const QString& clear);
    // Whether the clear text is the password `stored` was made from; never for an empty `stored`.
    static bool verify(const QString& stored, const QString& clear);
    // Whether `text` is a well-formed argon2id hash in the PHC string format.
    static bool isStoredForm(const QString& text);
};

} // namespace tesmir
