// Where the main window and the promotion windows open, on the primary screen
// of each list: Laptop/ (1366 x 768 at scale 1.25), Scale1.5/ and Scale2/
// (1280 x 1024 at 1.5 and 2) and TwoScreens/ (the first of two).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "fakes/FakeServices.h"
#include "mainwindow/FrmMain.h"
#include "platform/WindowPlacement.h"
#include "promotion/FrmPromo.h"
#include "promotion/FrmPromoTwin.h"

namespace tutor::testing {
namespace {

// How a window lies along one axis of the free area: centred, or from its
// start on, as a window that does not fit with a frame does.
enum class Along { Centred, FromStart };

struct Expected {
    Along across, down;
};

// The free areas of the lists' primary screens, in logical pixels.
struct ScreenCase {
    QSize freeArea;
    Expected main;   // 921 x 653
    Expected promo;  // 441 x 526
};

const ScreenCase kScreens[] = {
    {{1093, 614}, {Along::Centred, Along::FromStart}, {Along::Centred, Along::Centred}},
    {{853, 683}, {Along::FromStart, Along::FromStart}, {Along::Centred, Along::Centred}},
    {{640, 512}, {Along::FromStart, Along::FromStart}, {Along::Centred, Along::FromStart}},
    {{1280, 1024}, {Along::Centred, Along::Centred}, {Along::Centred, Along::Centred}},
};

struct Opened {
    QRect frame;
    QSize client;
};

Opened openMainWindow() {
    FakeServices fakes;
    FrmMain window(fakes.services);
    window.show();
    QApplication::processEvents();
    return {window.frameGeometry(), window.size()};
}

// The window as its first show leaves it, read in the animation's first
// wait; the close then ends the animation.
template <typename Promo>
Opened openPromotionWindow() {
    FakeServices fakes;
    Promo window(fakes.services, [] {});
    Opened opened;
    fakes.events.at(fakes.clock.now + 1, [&] {
        opened = {window.frameGeometry(), window.size()};
        window.close();
    });
    fakes.events.at(fakes.clock.now + 3'600'000, [] {
        ADD_FAILURE() << "the animation did not stop";
        std::abort();
    });
    window.Form_Load();
    return opened;
}

void expectAlong(Along along, int start, int length, int areaStart, int areaLength,
                 const char* axis) {
    SCOPED_TRACE(axis);
    if (along == Along::FromStart) {
        EXPECT_EQ(start, areaStart);
        return;
    }
    EXPECT_GE(start, areaStart);
    EXPECT_LE(start + length, areaStart + areaLength);
    // Within a frame's thickness of the exact centre.
    EXPECT_LE(std::abs(2 * start + length - (2 * areaStart + areaLength)), 8);
}

void expectOpened(const Opened& opened, QSize designed, Expected ScreenCase::*window) {
    EXPECT_EQ(opened.client, designed);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(opened.frame.topLeft()))
        << "frame at " << opened.frame.x() << "," << opened.frame.y();
    for (const ScreenCase& screen : kScreens) {
        if (screen.freeArea != area.size()) continue;
        const Expected& e = screen.*window;
        expectAlong(e.across, opened.frame.x(), opened.frame.width(), area.x(), area.width(),
                    "across");
        expectAlong(e.down, opened.frame.y(), opened.frame.height(), area.y(), area.height(),
                    "down");
        return;
    }
    ADD_FAILURE() << "no case for a free area of " << area.width() << " x " << area.height();
}

TEST(OpeningPlace, MainWindowKeepsItsSizeWithItsTitleBarOnTheScreen) {
    expectOpened(openMainWindow(), {921, 653}, &ScreenCase::main);
}

TEST(OpeningPlace, PromotionWindowKeepsItsSizeWithItsTitleBarOnTheScreen) {
    expectOpened(openPromotionWindow<FrmPromo>(), {441, 526}, &ScreenCase::promo);
}

TEST(OpeningPlace, TwinPromotionWindowKeepsItsSizeWithItsTitleBarOnTheScreen) {
    expectOpened(openPromotionWindow<FrmPromoTwin>(), {441, 526}, &ScreenCase::promo);
}

}  // namespace
}  // namespace tutor::testing
