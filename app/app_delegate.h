// The application object: sets up the drawing surface and the frame rate, runs the home
// screen, and stops and starts the frame loop around the background.
#pragma once

class AppDelegate {
public:
    AppDelegate() = default;
    void initGLContextAttrs();
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};
