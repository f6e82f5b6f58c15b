#pragma once

#include "framework/Prelude.h"

/// Adds the tally to the success banner after a run. The table games share that banner and have no tally.
class RunTallySlot : public Component {
public:
    static void Describe(Fields<RunTallySlot>& a_fields);

    void OnEnable() override;
    void OnStep() override { DropStaleTally(); }
    void OnUpdate() override { DropStaleTally(); }
    void OnDisable() override;

private:
    void DropStaleTally();

    Template m_tallyPrefab;

    Ref<Node> m_tally;
};
