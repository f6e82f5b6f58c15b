#pragma once

#include "battle/ball/BallBase.h"

class LQM_MaskColorHandler;

namespace LQM::Object {

/// The ball that decides a match: its landing ends the rally by the rules of the game mode.
class BallMain : public BallBase {
public:
    enum class BlinkType { None, EnableSpike, EnableSpecial };

    static void Describe(Fields<BallMain>& a_fields);

    void InitBlink();
    void SetBlink(BlinkType a_type);
    bool IsEnableZone() const override { return true; }

    void OnUpdate() override;

protected:
    void JudgeGround() override;

private:
    Ref<LQM_MaskColorHandler> m_maskColorHandler;
    int m_blinkLayerIndex = -1;
};

}  // namespace LQM::Object
