#pragma once

#include <string>
#include <vector>
#include "framework/Prelude.h"

class KVO_List_UserDataFlag;
class KVO_UIBadge;
class KVO_UIButton;

/// A scene's footer, which keeps its badges current.
class KVO_UICommonFooter : public Component {
public:
    struct CommonFooterNode {
        static void Describe(Fields<CommonFooterNode>& a_fields);

        std::string m_flagName;
        /// Null when no saved flag goes with the name.
        KVO_List_UserDataFlag* m_unlockFlag = nullptr;
        Ref<KVO_UIButton> m_button;
        Ref<Node> m_newIcon;
    };

    static void Describe(Fields<KVO_UICommonFooter>& a_fields);

    void Reflesh();

    void OnStart() override;
    void OnUpdate() override { Reflesh(); }

private:
    std::vector<CommonFooterNode> m_nodeList;
    std::vector<Ref<KVO_UIBadge>> m_uiBadgeList;
};
