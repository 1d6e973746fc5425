/*
 * Passes the platform's lifecycle calls on to the one shared Director, so the class keeps no state
 * of its own.
 */
#include "app/app_delegate.h"

#include "app/assist.h"
#include "app/screen_registry.h"
#include "engine/director.h"

void AppDelegate::initGLContextAttrs() {
    kk::Director::SurfaceAttributes a;
    a.red = 8;
    a.green = 8;
    a.blue = 8;
    a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    kk::Director::instance().setSurfaceAttributes(a);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = kk::Director::instance();
    // A view that already exists is kept; if creating one fails, launching stops before any scene
    // runs.
    if (!director.hasView() && !director.createView("My Game"))
        return false;
    director.setDisplayStats(false);
    director.setAnimationInterval(0.016666666666666666);
    // Goes in before the first scene runs; it keeps the chosen level but drops any press or
    // gesture left from an earlier launch.
    Assist::instance().install();
    if (auto home = makeScreen("Home_Screen"))
        director.runWithScene(home);
    else
        director.runWithScene(kk::Scene::create());  // no screens registered: an empty scene
    return true;
}

// Music and effects are left as they are: only the frame loop stops.
void AppDelegate::applicationDidEnterBackground() {
    kk::Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    kk::Director::instance().startAnimation();
}
