// The match puzzle: the deal after its delay, pairs that stay up, misses that turn the whole
// board down a moment later, taps inside that moment, the mirror on the level, the success
// step and its order, and the step dropped when the board has left the stage.
#include "tests/RegisterClass.h"
#include "puzzles/match/Match.h"

#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "tests/puzzles/swap/Deal.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Match;
using puzzles::MatchParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

using pztest_match = pztest::Made<puzzles::Match, MatchParams>;

using Box = pztest::pztest_arrivalbox;

}  // namespace

TEST_REGISTER_CLASS(pztest_match);

namespace {

MatchParams puzzlefmatch() { return {.mark = "pick", .success = {.openFlag = "openmatch", .prop = "matchh", .propFrame = 3}}; }

json matchSymbols() {
    json cards = json::array();
    for (int k = 1; k <= 12; ++k)
        cards.push_back(child("s" + std::to_string(k), "pz_card", 50.0 * ((k - 1) % 6), 50.0 * ((k - 1) / 6)));
    cards.push_back(pztest::stillChild("pick", "pz_card", -60, -60));
    return json::array({pztest::framedSymbol("pz_card", 7),
                        {{"name", "pz_match"}, {"class", "pztest_match"}, {"children", cards}},
                        {{"name", "pz_matchbox"}, {"class", "pztest_arrivalbox"}, {"frames", 3},
                         {"art", json::array({pztest::box(20, 20)})},
                         {"children", json::array({onFrames(child("game", "pz_match", 0, 40), 2, 2)})}}});
}

// Faces dealt in order: cards k and k + 6 get face k + 1.
const std::vector<std::vector<int>> kPlainDeal{{2, 3, 4, 5, 6, 7}, pztest::inOrder(12)};

class MatchTest : public pztest::PuzzleTest {
protected:
    void host() {
        pztest::next<MatchParams>() = puzzlefmatch();
        Box::reset("openmatch");
        Params row = levels::row(6);
        row.scenes.overview = "s1";
        enter(row, {"s1", "z1", "z2", "pz"}, matchSymbols(), json::array({onFrames(child("matchh", "pz_matchbox", 300, 150), 4, 4)}));
        for (int k = 1; k <= 12; ++k) lvl->exposeField("myvar" + std::to_string(k), &myvar[k]);
    }
    Match* show(double wait = 320) {
        go("pz");
        act([&] { lvl->toFrame("matchh", 2); });
        rt.advance(wait);
        return game();
    }
    Match* game() { return dynamic_cast<Match*>(lvl->find("matchh.game")); }
    void tapCard(int k) { tap("matchh.game.s" + std::to_string(k)); }
    std::vector<int> frames() {
        std::vector<int> v;
        for (int k = 1; k <= 12; ++k) v.push_back(game()->frameOf(k));
        return v;
    }
    std::vector<int> mirror() { return std::vector<int>(myvar + 1, myvar + 13); }
    int boxFrame() { return at<engine::Clip>("matchh")->currentFrame(); }

    int myvar[13] = {};
};

std::vector<int> board(std::initializer_list<std::pair<int, int>> up) {
    std::vector<int> v(12, 1);
    for (auto [card, frame] : up) v[size_t(card - 1)] = frame;
    return v;
}

TEST_F(MatchTest, TheDealGivesEveryFaceToTwoCardsAfterTheDelay) {
    pztest::Deal deal({{5, 2, 7, 3, 6, 4}, {12, 1, 5, 3, 9, 2, 11, 4, 6, 8, 10, 7}});
    host();
    Match* m = show(100);
    EXPECT_FALSE(m->dealt());
    tapCard(1);  // before the deal: nothing
    EXPECT_EQ(m->frameOf(1), 1);
    EXPECT_EQ(mirror(), std::vector<int>(12, 0));
    rt.advance(220);
    ASSERT_TRUE(m->dealt());
    // genarr1[j] and genarr1[j + 6] share genarr[j].
    const std::pair<int, int> pairs[] = {{12, 11}, {1, 4}, {5, 6}, {3, 8}, {9, 10}, {2, 7}};
    const int faces[] = {5, 2, 7, 3, 6, 4};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(m->face(pairs[j].first), faces[j]);
        EXPECT_EQ(m->face(pairs[j].second), faces[j]);
    }
    EXPECT_EQ(frames(), std::vector<int>(12, 1));
    EXPECT_TRUE(m->card(1)->buttonMode);
}

TEST_F(MatchTest, TheMarkShowsAPairsFirstCardUntilItsSecond) {
    pztest::Deal deal(kPlainDeal);
    host();
    show();
    engine::DisplayObject* mark = at<engine::DisplayObject>("matchh.game.pick");
    EXPECT_FALSE(mark->visible());
    tapCard(3);
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->x(), game()->card(3)->x());
    EXPECT_EQ(mark->y(), game()->card(3)->y());
    tapCard(9);  // a pair
    EXPECT_FALSE(mark->visible());
    tapCard(1);
    EXPECT_EQ(mark->x(), game()->card(1)->x());
    tapCard(2);  // a miss
    EXPECT_FALSE(mark->visible());
}

TEST_F(MatchTest, APairStaysUpAndItsCardsTakeNoMoreTaps) {
    pztest::Deal deal(kPlainDeal);
    host();
    Match* m = show();
    tapCard(3);
    EXPECT_TRUE(m->pending());
    EXPECT_EQ(m->pendingCard(), 3);
    EXPECT_EQ(mirror(), board({{3, 4}}));  // written after the first card of a pair too
    tapCard(3);                            // turned: takes no tap
    EXPECT_TRUE(m->pending());
    tapCard(9);
    EXPECT_FALSE(m->pending());
    rt.advance(200);
    EXPECT_EQ(frames(), board({{3, 4}, {9, 4}}));
    EXPECT_EQ(mirror(), board({{3, 4}, {9, 4}}));
    tapCard(9);
    EXPECT_FALSE(m->pending());
}

TEST_F(MatchTest, AMissTurnsTheWholeBoardDownAMomentLaterAndTheMirrorKeepsThatMoment) {
    pztest::Deal deal(kPlainDeal);
    host();
    Match* m = show();
    tapCard(1);
    tapCard(7);  // a pair
    tapCard(2);
    tapCard(3);  // a miss
    const std::vector<int> moment = board({{1, 2}, {7, 2}, {2, 3}, {3, 4}});
    EXPECT_EQ(frames(), moment);
    EXPECT_EQ(mirror(), moment);
    rt.advance(80);
    EXPECT_EQ(frames(), moment);
    rt.advance(40);
    EXPECT_EQ(frames(), std::vector<int>(12, 1));  // the pair found goes down too
    EXPECT_EQ(mirror(), moment);                   // until the next tap
    tapCard(1);  // every card takes taps again since the miss
    EXPECT_EQ(mirror(), board({{1, 2}}));
    EXPECT_TRUE(m->pending());
}

TEST_F(MatchTest, ACardTappedInsideTheMissMomentGoesDownButStaysPending) {
    pztest::Deal deal(kPlainDeal);
    host();
    Match* m = show();
    tapCard(2);
    tapCard(3);  // a miss
    rt.advance(40);
    tapCard(8);  // face 3, tapped before the board turns down
    EXPECT_EQ(m->frameOf(8), 3);
    EXPECT_EQ(m->pendingCard(), 8);
    rt.advance(100);
    EXPECT_EQ(m->frameOf(8), 1);
    EXPECT_TRUE(m->pending());
    tapCard(8);  // still not tappable
    EXPECT_EQ(m->frameOf(8), 1);
    tapCard(2);  // face 3: the pair matches
    EXPECT_EQ(frames(), board({{2, 3}, {8, 3}}));
    rt.advance(200);
    EXPECT_EQ(frames(), board({{2, 3}, {8, 3}}));
}

TEST_F(MatchTest, AllTwelveUpSolvesItAndTheStepRunsAfterItsDelay) {
    pztest::Deal deal(kPlainDeal);
    host();
    Match* m = show();
    const int ads0 = adCount();
    for (int j = 1; j <= 6; ++j) {
        tapCard(j);
        tapCard(j + 6);
    }
    const std::vector<int> solved{2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(m->solved());
    EXPECT_EQ(adCount(), ads0 + 1);
    EXPECT_EQ(mirror(), solved);
    EXPECT_FALSE(lvl->flag("openmatch"));
    rt.advance(280);
    EXPECT_EQ(boxFrame(), 2);
    rt.advance(40);
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_TRUE(Box::flagOnArrival);
    EXPECT_TRUE(lvl->flag("openmatch"));
    EXPECT_EQ(mirror(), solved);  // the mirror outlives the game
    EXPECT_EQ(adCount(), ads0 + 1);
}

TEST_F(MatchTest, ClosingThePanelWithinTheDelayDropsTheStep) {
    pztest::Deal deal({kPlainDeal[0], kPlainDeal[1], kPlainDeal[0], kPlainDeal[1]});
    host();
    show();
    for (int j = 1; j <= 6; ++j) {
        tapCard(j);
        tapCard(j + 6);
    }
    act([&] { lvl->toFrame("matchh", 1); });  // the panel's close rule
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("openmatch"));
    EXPECT_EQ(Box::arrivals, 0);
    Match* again = show();
    EXPECT_FALSE(again->solved());
    EXPECT_EQ(again->frameOf(1), 1);
}

TEST_F(MatchTest, ABoardUpOnlyBecauseAMissHasNotTurnedItDownIsNotSolved) {
    pztest::Deal deal(kPlainDeal);
    host();
    Match* m = show();
    for (int j = 1; j <= 4; ++j) {
        tapCard(j);
        tapCard(j + 6);
    }
    tapCard(5);
    tapCard(12);  // faces 6 and 7: a miss
    rt.advance(30);
    tapCard(11);
    tapCard(6);   // faces 6 and 7 again: all twelve show a face for a moment
    const std::vector<int> up = frames();
    EXPECT_EQ(std::count(up.begin(), up.end(), 1), 0);
    EXPECT_FALSE(m->solved());
    EXPECT_EQ(m->wins(), 0);
    rt.advance(500);
    EXPECT_EQ(frames(), std::vector<int>(12, 1));
    EXPECT_FALSE(lvl->flag("openmatch"));
}

}  // namespace
