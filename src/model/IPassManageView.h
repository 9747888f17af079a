// Observer of the level roster. The set of levels is fixed once the roster is built, so neither
// call is raised today; the level-select map listens all the same.
#pragma once

class IPassManageView {
public:
    virtual ~IPassManageView() = default;
    virtual void onPassCountChange() {}
    virtual void onDungeonOpened() {}
};
