// The built-in default of every remote parameter the game reads, used when no source has a value.
#pragma once

// The default text of key, or "" for a key without one.
const char* onlineParamDefault(const char* key);
// The least value a numeric parameter may take (1 for prices and star requirements, else 0);
// a remote value below it keeps the default.
int onlineParamMinimum(const char* key);
// The address of the publisher's web site, appended to the share texts.
extern const char* const kPublisherSite;
