/*
 * Draws a number as a row of digit sprites in equal cells. Each change of value throws the old
 * sprites away and lays out new ones.
 */
#include "screens/SpriteNumber.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

SpriteNumber* SpriteNumber::create(const char* prefix, int value) {
    return eng::createAutoreleased<SpriteNumber>(prefix, value);
}

bool SpriteNumber::init(const char* prefix, int value) {
    m_prefix = prefix ? prefix : "";
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setNumber(value);
    return true;
}

// Counts divisions by 10 until nothing is left: 305 goes to 30, 3 and 0, which makes 3. Zero and
// negative values never enter the loop and give 0.
int SpriteNumber::calculateCharCount() const {
    int count = 0;
    for (int v = m_value; v > 0; v /= 10) ++count;
    return count;
}

void SpriteNumber::setNumber(int value) {
    m_value = value;
    removeAllChildren();
    // The zero image is loaded whatever the value, as its size sets the cell for every digit; this
    // sprite is not added itself. Without it the node is left empty with no size, though m_value
    // keeps the new number.
    eng::Sprite* zero = eng::Sprite::create(m_prefix + "_0.png");
    if (!zero) {
        eng::logLine("SpriteNumber: no digit images for \"%s\"", m_prefix.c_str());
        setContentSize(eng::Size());
        return;
    }
    eng::Size cell = zero->getContentSize();
    int count = calculateCharCount();
    setContentSize(eng::Size(count * cell.width, cell.height));
    std::string digits = count > 0 ? std::to_string(m_value) : "";
    for (int k = 0; k < count; ++k) {
        eng::Sprite* s = eng::Sprite::create(m_prefix + "_" + digits[static_cast<size_t>(k)] + ".png");
        // A missing digit leaves its cell empty, and the others keep their places.
        if (!s) continue;
        // Centres the digit in its cell: with cells 20 wide, the third digit (k = 2) sits at x =
        // 10 + 40 = 50.
        s->setPosition(cell.width / 2 + k * cell.width, cell.height / 2);
        addChild(s);
    }
}
