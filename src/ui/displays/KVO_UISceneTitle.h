/*
 * Declares a thin wrapper round one KVO_UIText: a text key goes in, and the label's text comes
 * out.
 */
#pragma once

#include <string>
#include "ui/controls/KVO_UIObject.h"

class KVO_UIText;

/// The scene's caption in the header.
class KVO_UISceneTitle : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UISceneTitle>& a_fields);

    void SetText(std::string a_key);
    std::string GetText() const;

private:
    Ref<KVO_UIText> m_uiText;
};
