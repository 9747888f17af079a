/*
 * Holds two installed callbacks and forwards level views to them. create() logs both ways of
 * ending without a view, and present() ignores null, so the result of create() can go straight
 * into present().
 */
#include "model/PassViewFactory.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

// Being function-local, the slot is built on first use, so setCreator() works even during the
// static initialization of another source file.
PassViewFactory::Creator& creator() {
    static PassViewFactory::Creator s_creator;
    return s_creator;
}

PassViewFactory::Presenter& presenter() {
    static PassViewFactory::Presenter s_presenter;
    return s_presenter;
}

}  // namespace

void PassViewFactory::setCreator(Creator c) {
    creator() = std::move(c);
}

void PassViewFactory::setPresenter(Presenter p) {
    presenter() = std::move(p);
}

IPassView* PassViewFactory::create(const PassInfo& info) {
    if (!creator()) {
        eng::logLine("no level view can be built for pass %d", info.passId);
        return nullptr;
    }
    IPassView* view = creator()(info);
    if (!view) eng::logLine("the level view of pass %d could not be built", info.passId);
    return view;
}

void PassViewFactory::present(IPassView* view, bool rebuild) {
    if (!view) return;
    if (presenter()) {
        presenter()(view, rebuild);
        return;
    }
    eng::logLine("no screen shows level views; the view is dropped");
    view->discard();
}
