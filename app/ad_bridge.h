// The advertising service as the game sees it. On desktop and headless nothing is shown:
// each call is recorded and handed to the observer (the trace), and returns at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

class AdBridge {
public:
    static void showFullscreenAd();
    static void showBannerAd(int position);
    static void hideBannerAd();

    struct Call {
        std::string name;
        bool hasArg;
        int arg;
    };
    static std::vector<Call>& calls();
    static std::function<void(const Call&)>& observer();
};
