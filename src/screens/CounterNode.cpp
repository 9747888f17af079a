/*
 * Shows a number as a row of rolling digit columns. init takes the cell size from the zero image,
 * adds the columns from left to right tagged with their index, then sets the first number. Later
 * changes go through setNumber too, which finds each column again by its tag.
 */
#include "screens/CounterNode.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "screens/Counter.h"

namespace {

std::string digitPath(const std::string& prefix, int d) {
    return prefix + "_" + std::to_string(d) + ".png";
}

}  // namespace

CounterNode* CounterNode::create(const char* prefix, int number, float rollTime) {
    return eng::createAutoreleased<CounterNode>(prefix, number, rollTime);
}

bool CounterNode::init(const char* prefix, int number, float rollTime) {
    m_prefix = prefix ? prefix : "";
    m_rollTime = rollTime;
    eng::Sprite* zero = eng::Sprite::create(digitPath(m_prefix, 0));
    if (!zero) {
        eng::logLine("CounterNode: no digit images for \"%s\"", m_prefix.c_str());
        return false;
    }
    eng::Size cell = zero->getContentSize();
    setContentSize(eng::Size(kColumns * cell.width, cell.height));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    for (int i = 0; i < kColumns; ++i) {
        std::vector<eng::Node*> digits;
        for (int d = 0; d < 10; ++d) {
            eng::Sprite* s = eng::Sprite::create(digitPath(m_prefix, d));
            if (!s) return false;
            digits.push_back(s);
        }
        Counter* column = Counter::create(digits, 0, rollTime);
        if (!column) return false;
        column->setPosition(cell.width / 2 + i * cell.width, cell.height / 2);
        addChild(column, 0, i);
    }
    // The columns start at 0, so this first call rolls them to the initial number.
    setNumber(number, kMaxNumber);
    return true;
}

Counter* CounterNode::getColumn(int i) const {
    return static_cast<Counter*>(getChildByTag(i));
}

void CounterNode::setNumber(int value, int max) {
    m_number = std::max(0, std::min(value, max));
    // The divisor starts at the place value of the first of six columns, so it must change
    // together with kColumns. For 1205 the digits are 0, 0, 1, 2, 0, 5: the first two columns are
    // hidden, while the later 0 shows because leading is already false.
    int divisor = 100000;
    bool leading = true;
    for (int i = 0; i < kColumns; ++i, divisor /= 10) {
        Counter* column = getColumn(i);
        int digit = (m_number / divisor) % 10;
        if (digit != 0) leading = false;
        if (!column) continue;
        column->setDigit(digit, m_rollTime);
        column->setVisible(!leading || i == kColumns - 1);
    }
}
