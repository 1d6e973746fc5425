/*
 * Each ad request becomes an entry in one static list and is then passed to the observer, if one
 * is set.
 */
#include "app/ad_bridge.h"

namespace {
void record(AdBridge::Call c) {
    AdBridge::calls().push_back(c);
    // The reference points into the list, so an observer that keeps the call must copy it.
    if (AdBridge::observer())
        AdBridge::observer()(AdBridge::calls().back());
}
}  // namespace

std::vector<AdBridge::Call>& AdBridge::calls() {
    static std::vector<Call> c;
    return c;
}

std::function<void(const AdBridge::Call&)>& AdBridge::observer() {
    static std::function<void(const Call&)> o;
    return o;
}

void AdBridge::showFullscreenAd() {
    record({"showFullscreenAd", false, 0});
}
void AdBridge::showBannerAd(int position) {
    record({"showBannerAd", true, position});
}
void AdBridge::hideBannerAd() {
    record({"hideBannerAd", false, 0});
}
