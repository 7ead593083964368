// What the game knows of the device that it runs on. The window fills this in; without one, as in tests and
// the playthrough, the device speaks English, has no notch and opens nothing.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/device/language.h"

namespace bauble::Device {

// For a game begun anew in the same process, as each test is: English, with no notch.
void Restart();

SystemLanguage Language();
void SetLanguage(SystemLanguage language);

// The part of the screen that is clear of notches and rounded corners, in pixels.
Rect SafeArea();
// How many pixels are lost at the left and the bottom, and at the right and the top.
void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);

// Asks the system's browser for the page.
void OpenUrl(const std::string& url);
Event<const std::string&>& UrlOpened();

}  // namespace bauble::Device
