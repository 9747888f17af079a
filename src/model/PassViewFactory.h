// How a level model reaches its level view without knowing the class: the level-play code
// installs the creator, the main scene installs the presenter that puts a built view on screen
// (scene 2; rebuilt in place on a retry). Without them no view is built and nothing is shown.
#pragma once

#include <functional>

#include "model/IPassView.h"
#include "model/PassInfo.h"

class PassViewFactory {
public:
    using Creator = std::function<IPassView*(const PassInfo&)>;
    using Presenter = std::function<void(IPassView* view, bool rebuild)>;

    static void setCreator(Creator creator);
    static void setPresenter(Presenter presenter);

    // The new level view, or null when none can be built.
    static IPassView* create(const PassInfo& info);
    // Shows a built view: a scene change for a fresh start, a rebuild of the play screen for a retry.
    // Without a presenter the view is discarded.
    static void present(IPassView* view, bool rebuild);
};
