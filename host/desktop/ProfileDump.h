// --print-profile: what the data dir's profile holds, as plain lines an operator or a test can
// read: the balances and stars, then one line per open level.
#pragma once

#include <string>

// Loads the configuration and the stored profile and describes them.
std::string describeProfile();
