#pragma once

#include "battle/ui/UIPopup.h"

namespace LQM::UI {

/// A list of entries that each open a link, a page of text or the shared licence window, perhaps after a yes/no
/// caution.
class UIOtherPopup : public UIPopup {
public:
    /// LICENSE opens the window that the rest of the game shows the licences in, so that there is one list of them.
    enum class Type { URL, TEXT, LICENSE };

    struct DataNode {
        static void Describe(Fields<DataNode>& a_fields);

        std::string m_title;
        Type m_type = Type::URL;
        bool m_isEnableCautionPopup = false;
        std::string m_cautionPopupTitle;
        std::string m_cautionPopupMessage;
        std::string m_cautionPopupYes;
        std::string m_cautionPopupNo;
        std::string m_textPopupTitle;
        std::string m_textPopupMessage;
        std::string m_textPopupOK;
        std::string m_urlCommon;
        /// For the phones; a desktop opens the common link only.
        std::string m_urlIOS;
        std::string m_urlAndroid;
    };

    static void Describe(Fields<UIOtherPopup>& a_fields);

    void OnClickButton(int a_index);
    Task CoOnClickButton(int a_index);

    void OnCreate() override;

private:
    std::vector<DataNode> m_dataList;
    Template m_uiButtonPrefab;
    Ref<Node> m_buttonParent;
};

}  // namespace LQM::UI
