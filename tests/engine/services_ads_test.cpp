/*
 * Exercises two advert services through the same request, readiness and show steps. FakeAds
 * changes readiness only when the test calls setReady, and counts requests and shows per kind.
 * LocalAds takes its time from the values passed to poll, so the tests move a load forward by hand
 * without waiting. Its overlay and banner are looked up on the stage of a runtime built from fake
 * services, and taps go in through that runtime's pointer calls.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "engine/services/Real.h"

using engine::AdKind;

namespace {

TEST(FakeAdsTest, ShowNeedsReadinessAndConsumesIt) {
    for (AdKind k : {AdKind::Interstitial, AdKind::Video}) {
        SCOPED_TRACE(int(k));
        engine::FakeAds ads;
        const AdKind other = k == AdKind::Video ? AdKind::Interstitial : AdKind::Video;
        EXPECT_FALSE(ads.isReady(k));
        ads.show(k);
        EXPECT_EQ(ads.shows[k], 0);  // not ready: nothing, and not counted

        ads.request(k);
        ads.request(k);
        EXPECT_EQ(ads.requests[k], 2);
        EXPECT_FALSE(ads.isReady(k));  // a fake request never loads by itself

        // Readiness is kept per kind, so the other kind must stay unready and its show uncounted.
        ads.setReady(k, true);
        EXPECT_TRUE(ads.isReady(k));
        EXPECT_FALSE(ads.isReady(other));
        ads.show(other);
        EXPECT_EQ(ads.shows[other], 0);
        ads.show(k);
        EXPECT_EQ(ads.shows[k], 1);
        EXPECT_FALSE(ads.isReady(k));
        // The show before this used up the readiness, so the count stays at 1 until setReady is
        // called again.
        ads.show(k);
        EXPECT_EQ(ads.shows[k], 1);

        // Readiness can also be withdrawn before it is used, and then show does nothing.
        ads.setReady(k, true);
        ads.setReady(k, false);
        ads.show(k);
        EXPECT_EQ(ads.shows[k], 1);
    }
}

TEST(FakeAdsTest, BannerIsAlwaysShown) {
    engine::FakeAds ads;
    ads.configure("b", "i", "v");
    EXPECT_TRUE(ads.isReady(AdKind::Banner));
    ads.showBanner();
    EXPECT_TRUE(ads.bannerShown);
    EXPECT_EQ(ads.shows[AdKind::Banner], 1);
    EXPECT_EQ(ads.interstitialId, "i");
}

class LocalAdsTest : public ::testing::Test {
protected:
    // Declared before ads, so the runtime is built first and destroyed last.
    engine::Runtime rt{engine::makeFakeServices()};
    engine::LocalAds ads;
    // Presses and releases at one point, the middle of the bounds: x 100 with width 40 taps at
    // 120.
    void tapCentreOf(engine::DisplayObject* o) {
        auto b = o->getBounds(nullptr);
        rt.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        rt.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    }
};

TEST_F(LocalAdsTest, ReadyAMomentAfterRequest) {
    // Sets the clock before the request, so the load counts from 10000 and must not finish even 1
    // ms early.
    ads.poll(10000);
    ads.request(AdKind::Interstitial);
    ads.show(AdKind::Interstitial);
    EXPECT_EQ(ads.overlay(), nullptr);  // not loaded yet
    ads.poll(10000 + engine::LocalAds::kLoadMs - 1);
    EXPECT_FALSE(ads.isReady(AdKind::Interstitial));
    ads.poll(10000 + engine::LocalAds::kLoadMs);
    EXPECT_TRUE(ads.isReady(AdKind::Interstitial));
    EXPECT_FALSE(ads.isReady(AdKind::Video));

    // Requested before any poll: the load starts with the first one.
    engine::LocalAds fresh;
    fresh.request(AdKind::Video);
    fresh.poll(50000);
    // A load timed from zero would already count as finished at 50000.
    EXPECT_FALSE(fresh.isReady(AdKind::Video));
    fresh.poll(50000 + engine::LocalAds::kLoadMs);
    EXPECT_TRUE(fresh.isReady(AdKind::Video));
}

TEST_F(LocalAdsTest, ShownAdvertCoversTheStageUntilClosed) {
    auto below = std::make_shared<engine::Container>();
    int belowClicks = 0;
    below->on(engine::EventType::Click, "count", [&](engine::Event&) { ++belowClicks; });
    rt.stage().addChild(below);

    ads.request(AdKind::Video);
    ads.poll(0);
    ads.poll(engine::LocalAds::kLoadMs);
    ads.show(AdKind::Video);
    EXPECT_FALSE(ads.isReady(AdKind::Video));
    auto* ad = ads.overlay();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(rt.stage().getChildIndex(ad), rt.stage().numChildren() - 1);

    // Something the game adds later stays below the advert.
    rt.stage().addChild(std::make_shared<engine::Container>());
    // The order is checked after a poll, which gives the service a chance to bring the advert back
    // to the top.
    ads.poll(engine::LocalAds::kLoadMs + 20);
    EXPECT_EQ(rt.stage().getChildIndex(ad), rt.stage().numChildren() - 1);

    rt.pointerDown(100, 100);  // on the dimmed screen, not the button
    rt.pointerUp(100, 100);
    EXPECT_NE(ads.overlay(), nullptr);
    EXPECT_EQ(belowClicks, 0);

    // The cast is unchecked and relies on the overlay being a Container.
    auto* close = static_cast<engine::Container*>(ad)->getChildByName("close");
    ASSERT_NE(close, nullptr);
    tapCentreOf(close);
    EXPECT_EQ(ads.overlay(), nullptr);
    // Runs the runtime on after the close; ad and close are raw pointers and are not touched
    // again.
    rt.advance(50);
}

TEST_F(LocalAdsTest, BannerSitsAtTheBottomCentre) {
    ads.showBanner();
    ads.showBanner();  // once is enough
    auto* b = ads.banner();
    ASSERT_NE(b, nullptr);
    int banners = 0;
    // Each comparison adds 0 or 1, so a second banner would give 2.
    for (auto& c : rt.stage().children()) banners += c->name == "banner";
    EXPECT_EQ(banners, 1);
    auto r = b->getBounds(nullptr);
    EXPECT_NEAR(r.x + r.w / 2, engine::kDesignWidth / 2.0, 1);
    EXPECT_NEAR(r.bottom(), engine::kDesignHeight, 1);
}

}  // namespace
