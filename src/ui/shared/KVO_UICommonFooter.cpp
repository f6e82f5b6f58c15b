/*
 * Ties each footer entry to its saved flag once, at the start, and passes refreshes on to the
 * badges. The flag pointers are kept in the nodes, so later refreshes do no lookup by name.
 */
#include "ui/shared/KVO_UICommonFooter.h"

#include <cctype>

#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIBadge.h"

void KVO_UICommonFooter::CommonFooterNode::Describe(Fields<CommonFooterNode>& a_fields) {
    a_fields.Add("m_flagName", &CommonFooterNode::m_flagName);
    a_fields.Add("m_button", &CommonFooterNode::m_button);
    a_fields.Add("m_newIcon", &CommonFooterNode::m_newIcon);
}

void KVO_UICommonFooter::Describe(Fields<KVO_UICommonFooter>& a_fields) {
    a_fields.Add("m_nodeList", &KVO_UICommonFooter::m_nodeList);
    a_fields.Add("m_uiBadgeList", &KVO_UICommonFooter::m_uiBadgeList);
}

void KVO_UICommonFooter::OnStart() {
    for (CommonFooterNode& node : m_nodeList) {
        std::string name = node.m_flagName;
        for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        // A node named "shop" looks up "PRM_FLAG_IS_SHOP_DIF_0". The cast to unsigned char above
        // is needed because toupper is undefined for negative values.
        node.m_unlockFlag = KVO_System::UserData()->GetFlag(fmt::format("PRM_FLAG_IS_{}_DIF_0", name));
    }
    Reflesh();
}

void KVO_UICommonFooter::Reflesh() {
    for (const Ref<KVO_UIBadge>& badge : m_uiBadgeList) badge->Reflesh();
}
