// --print-profile: what the data dir's profile holds, as plain lines an operator or a test can
// read: the balances and stars, then one line per open level.
#pragma once

#include <string>

// Whether dir holds the store file; nothing is made or opened.
bool hasProfileStore(const std::string& dir);
// Loads the configuration and the stored profile and describes them into out; false, with
// nothing written to the store, when it holds no profile.
bool describeProfile(std::string& out);
