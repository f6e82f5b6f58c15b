#pragma once

#include "framework/Prelude.h"

class KVO_Chara;

/// Owns the one heroine model, which is kept across scenes.
class KVO_CharaManager : public Component {
public:
    static void Describe(Fields<KVO_CharaManager>& a_fields);

    /// Makes the model on the first request.
    KVO_Chara* GetChara();

private:
    Template m_charaPrefab;
    Ref<KVO_Chara> m_chara;
};
