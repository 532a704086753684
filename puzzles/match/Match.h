#pragma once
// The match puzzle: face-down cards holding each face twice. Cards turn two at a time; a
// matching pair stays face up, a miss turns the whole board face down again a moment later.
// All cards face up: solved. After every tap the cards' frames are copied into the level's
// whole-number fields `<mirror>1..` (the board mirror draws from them). Each member is a row of
// its level's class table:
//
//   {"puzzlefmatch", framework::made<puzzles::Match>(puzzles::MatchParams{
//        .success = {.openFlag = "openmatch",
//                    .prop = "panel7_mc.matchh", .propFrame = 3}})},
//
// The level exposes the mirror as int fields (`exposeField("myvar1", &myvar[1])` ..), which
// the puzzle sets through Level::setFieldValue; a level without them gets no mirror.
// Drawing: cards `s1`..`s12`, clips whose frame 1 is the back and frames 2..7 the faces.
// Designated initialisers must follow the field order below.
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct MatchParams {
    std::string cardPrefix = "s";
    int firstFace = 2;          // faces firstFace..lastFace, each on two cards;
    int lastFace = 7;           // cards 1..2 * (lastFace - firstFace + 1)
    int backFrame = 1;
    double dealDelayMs = 300;   // the deal and the wiring that long after creation
    double missDelayMs = 100;   // a miss turns the board face down that long after
    std::string mirror = "myvar";  // "" : no mirror on the level
    std::string mark{};            // the mark on a pair's first card, a child beside the cards
    Success success{};
};

class Match : public Puzzle {
public:
    explicit Match(MatchParams p);

    const MatchParams& matchParams() const { return p_; }
    int cards() const { return 2 * (p_.lastFace - p_.firstFace + 1); }
    engine::Clip* card(int k) const;
    int frameOf(int k) const;
    int face(int k) const;            // prob: the face dealt to card k (0 before the deal)
    bool dealt() const { return dealt_; }
    bool pending() const { return countt_; }  // a pair's first card is up
    int pendingCard() const { return st_; }
    bool solved() const { return solved_; }

    void buttonfunc();                 // the deal
    void clickFun(engine::Event& e);   // click_fun1: a tap on a card

private:
    void wireAll();
    void writeMirror();

    MatchParams p_;
    bool created_ = false;
    bool dealt_ = false;
    bool countt_ = false;
    int st_ = 0;
    bool solved_ = false;
    int resets_ = 0;                   // miss resets pending
    std::vector<int> prob_;
};

}  // namespace puzzles
