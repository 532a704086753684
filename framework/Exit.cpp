/*
 * Links the door scene to the exit scene through the level's exit parameters. The door flag set by
 * the use pair is what exitSceneRestore later tests, while the two clips advance the sequence by
 * the frames they enter.
 */
#include "framework/Exit.h"

namespace framework {

UsePair doorUse(Level& level) {
    const ExitSpec& x = level.params().exit;
    UsePair u;
    u.item = x.doorItem;
    u.hotspot = x.doorHotspot;
    u.scene = x.doorScene;
    u.flag = x.doorFlag;
    const std::string clip = x.clip;
    // The effect copies the clip name but refers to the level, so the pair must not outlive the
    // level.
    u.effect = [&level, clip] { level.toFrame(clip, 2); };
    u.interAd = true;
    return u;
}

void exitSceneRestore(Level& level) {
    const ExitSpec& x = level.params().exit;
    if (x.doorFlag.empty() || !level.flag(x.doorFlag)) return;
    level.show(x.exitLink, false);
    level.setBackVisible(false);
    level.toFrame(x.clip, EndClip::kEndFrame);
}

namespace {
double stepOf(const Prop* prop) {
    const Level* l = prop->level();
    return l ? l->params().exit.stepMs : 300;
}
}  // namespace

DoorClip::DoorClip() {
    onFrame(2, [this] {
        after(stepOf(this), [this] {
            // If the clip was sent to another frame during the wait, this step lapses.
            if (currentFrame() == 2) gotoAndStop(3);
        });
    });
    onFrame(3, [this] {
        after(stepOf(this), [this] {
            if (currentFrame() != 3) return;
            if (Level* l = level()) l->goScene(l->params().exit.exitScene);
        });
    });
}

EndClip::EndClip() { endFrame(kEndFrame); }

}  // namespace framework
