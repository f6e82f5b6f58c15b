#pragma once

#include <string>
#include <vector>
#include "engine/core/Component.h"

class KVO_List_UserDataFlag;
class KVO_UIBadge;
class KVO_UIButton;

/// A scene's footer, which keeps its badges current.
class KVO_UICommonFooter : public engine::Component {
public:
    struct CommonFooterNode {
        static void Describe(engine::Fields<CommonFooterNode>& a_fields);

        std::string m_flagName;
        /// Null when no saved flag goes with the name.
        KVO_List_UserDataFlag* m_unlockFlag = nullptr;
        engine::Ref<KVO_UIButton> m_button;
        engine::Ref<engine::Node> m_newIcon;
    };

    static void Describe(engine::Fields<KVO_UICommonFooter>& a_fields);

    void Reflesh();

    void OnStart() override;
    void OnUpdate() override { Reflesh(); }

private:
    std::vector<CommonFooterNode> m_nodeList;
    std::vector<engine::Ref<KVO_UIBadge>> m_uiBadgeList;
};
