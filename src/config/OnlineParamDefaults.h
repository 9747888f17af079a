// The built-in default of every remote parameter the game reads, used when no source has a value.
#pragma once

// The default text of key, or "" for a key without one.
const char* onlineParamDefault(const char* key);
// The address of the publisher's web site, appended to the share texts.
extern const char* const kPublisherSite;
