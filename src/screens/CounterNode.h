// CounterNode: a six-digit rolling counter (the top bar's coins and stones). Each column rolls
// to its new digit; leading zeros are hidden, the last column always shows.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class Counter;

class CounterNode : public eng::Node {
public:
    static constexpr int kColumns = 6;
    static constexpr int kMaxNumber = 999999;

    // prefix: digit images are prefix + "_0.png" ... "_9.png". Null when an image is missing.
    static CounterNode* create(const char* prefix, int number, float rollTime);
    bool init(const char* prefix, int number, float rollTime);

    // Shows min(value, max), 0 for a negative result.
    void setNumber(int value, int max = kMaxNumber);
    int getNumber() const { return m_number; }
    Counter* getColumn(int i) const;

private:
    std::string m_prefix;
    int m_number = 0;
    float m_rollTime = 0;
};
