/*
 * Holds the language and screen insets that setters supply, and passes requests to open a page on
 * to listeners.
 */
#include "platform/device/device.h"

#include "platform/render/screen.h"

namespace bauble::Device {
namespace {

SystemLanguage deviceLanguage = SystemLanguage::English;
Vec2 lowInsets;
Vec2 highInsets;

}  // namespace

// Listeners of UrlOpened stay subscribed.
void Restart() {
    deviceLanguage = SystemLanguage::English;
    lowInsets = highInsets = {};
}

SystemLanguage Language() { return deviceLanguage; }

void SetLanguage(SystemLanguage language) { deviceLanguage = language; }

// On a 1000 by 2000 screen, insets (0, 50) and (0, 100) give (0, 50) to (1000, 1900).
Rect SafeArea() { return {lowInsets, Screen::Size() - highInsets}; }

void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) {
    lowInsets = leftBottom;
    highInsets = rightTop;
}

void OpenUrl(const std::string& url) { UrlOpened().Raise(url); }

Event<const std::string&>& UrlOpened() {
    static Event<const std::string&> event;
    return event;
}

}  // namespace bauble::Device
