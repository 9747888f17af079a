// SpriteNumber: a still number drawn from digit images (prefix + "_%d.png"), one cell per
// decimal digit, anchored at its centre. A value of 0 or less draws nothing.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class SpriteNumber : public eng::Node {
public:
    static SpriteNumber* create(const char* prefix, int value);
    bool init(const char* prefix, int value);

    // Rebuilds the digits.
    void setNumber(int value);
    int getNumber() const { return m_value; }
    int calculateCharCount() const;

private:
    std::string m_prefix;
    int m_value = 0;
};
