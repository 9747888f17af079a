// Texts and lettered images by key, in the current language (StringConfig, SpritePathConfig).
// Each returns its own 300-byte buffer, overwritten by the next call: use it at once or copy it.
#pragma once

// The text of key; "" for an unknown key.
const char* getTextByKey(const char* key);
// The image path of key; "" for an unknown key (an empty path draws no image).
const char* getSpritePathByKey(const char* key);
