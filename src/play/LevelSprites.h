// The level's pick-up and monster sprites: each remembers one integer, its kind or its look.
#pragma once

#include "engine/render/Sprite.h"

class MonsterSprite : public eng::Sprite {
public:
    static MonsterSprite* create() { return eng::createAutoreleased<MonsterSprite>(); }
    // 7, 8, 9 for kinds A to C; 10 for D to G.
    virtual int getType() const { return m_kind; }
    virtual void setType(int kind) { m_kind = kind; }

private:
    int m_kind = 0;
};

class StoneSprite : public eng::Sprite {
public:
    static StoneSprite* create() { return eng::createAutoreleased<StoneSprite>(); }
    // The configured look, also while the stone is shown as a coin.
    virtual int getType() const { return m_lookId; }
    virtual void setType(int lookId) { m_lookId = lookId; }

private:
    int m_lookId = 0;
};

class TargetSprite : public eng::Sprite {
public:
    static TargetSprite* create() { return eng::createAutoreleased<TargetSprite>(); }
    virtual int getType() const { return m_lookId; }
    virtual void setType(int lookId) { m_lookId = lookId; }

private:
    int m_lookId = 0;
};
