/*
 * Runs the shop: lists the items on offer, shows the selected one and sells it. RefleshItems fills
 * one row per listed item and stores the item's table index as the row's id, through which
 * SelectedItem finds its way back. _Update runs every frame after the setup and follows the
 * selection, so no event has to report a change. OnBuy asks, purchases, saves, fills the rows
 * again and then celebrates. Category buttons hide rows without removing them, so row numbers stay
 * the same under every filter.
 */
#include "meta/shop/KVO_Shop.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollBar.h"
#include "framework/commands/Question.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/ItemPicture.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIBadge.h"
#include "ui/displays/KVO_UIText.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace {

using Item = KVO_List_UserDataInventory;
using Reason = Item::BuyReturnFlag;
using ShopState = Item::ShopState;
using CategoryType = KVO_Shop::CategoryType;

// The parts of a row.
constexpr int kNameLabel = 0;
// The label and sprite numbers are positions in the row's own lists, so they must match the order
// of the parts in the row.
constexpr int kPriceLabel = 1;
constexpr int kCountCaptionLabel = 2;
constexpr int kCountLabel = 3;
constexpr int kIconSprite = 1;
constexpr int kNewSprite = 2;
constexpr int kSoldOutSprite = 3;
constexpr int kCoinSprite = 4;

constexpr int kWelcomePose = 0;
constexpr int kThanksPose = 1;

constexpr Color kRefusedColor{1, 0.125f, 0.125f, 1};
// Opacity gained per second: the list is back after a quarter of a second.
constexpr float kListFadeSpeed = 4;
// Single tickets added for one pack.
constexpr int kTicketsInPack = 10;

// An item's category is told by its icon alone. A category may have several icons, as Other does;
// an item whose icon is missing here appears only under All.
constexpr std::pair<CategoryType, std::string_view> kCategoryIcons[] = {
    {CategoryType::Other, "UI_COMMON_ICON_TICKET"},    {CategoryType::Other, "UI_COMMON_ICON_TOOL"},
    {CategoryType::Memory, "UI_COMMON_ICON_DIALY"},    {CategoryType::Shilhouette, "UI_COMMON_ICON_WOMEN"},
    {CategoryType::Costume, "UI_COMMON_ICON_COSTUME"}, {CategoryType::HairStyle, "UI_COMMON_ICON_LADY"},
    {CategoryType::Grass, "UI_COMMON_ICON_GRASS"},
};

// Goes from a position in the inventory table to the player's own entry by way of the id. An index
// outside the table throws.
Item& ItemAt(int a_tableIndex) {
    return *KVO_System::UserData()->GetInventory(KVO_System::Parameter()->Inventory().at(a_tableIndex).id);
}

/// The table indices of the items on offer, one for each row.
std::vector<int> ListedItems() {
    std::vector<int> listed;
    for (int index = 0; index < std::ssize(KVO_System::Parameter()->Inventory()); ++index) {
        const Item& item = ItemAt(index);
        // Rows keep the order of the table, and skipped items leave no gap: if entry 1 of three is
        // hidden, rows 0 and 1 stand for entries 0 and 2.
        if (!(item.IsEnableBuy() & Reason::NotDisplayed) && !item.IsReleaseDisable()) listed.push_back(index);
    }
    return listed;
}

// Looks for the exact pair of category and icon, so the ticket icon matches Other and nothing
// else. All lets everything through without a look at the table.
bool IsInCategory(const Item& a_item, CategoryType a_category) {
    const std::pair<CategoryType, std::string_view> wanted{a_category, a_item.GetIconName()};
    return a_category == CategoryType::All || std::ranges::count(kCategoryIcons, wanted) > 0;
}

/// The item whose count a purchase raises: the pack of tickets is kept as single tickets.
Item& StockOf(Item& a_item) {
    const bool isPack = a_item.name() == "PRM_INV_DRESSING_TEST_10";
    return isPack ? *KVO_System::UserData()->GetInventory("PRM_INV_DRESSING_TEST") : a_item;
}

// The pack's own entry does not know how many single tickets there are, so a full stock of them
// takes away Success and adds CountMax. Use this and not IsEnableBuy wherever a purchase is judged
// or shown.
int BuyFlags(Item& a_item) {
    const int flags = a_item.IsEnableBuy();
    const bool isFull = StockOf(a_item).IsEnableBuy() & Reason::CountMax;
    return isFull ? (flags & ~Reason::Success) | Reason::CountMax : flags;
}

// An ordinary item buys itself. For the pack, the flags must be Success and nothing else, and the
// money is spent last in the test, so that a refused purchase costs nothing. The ten tickets then
// go to the single tickets' entry.
bool Purchase(Item& a_item) {
    Item& stock = StockOf(a_item);
    if (&stock == &a_item) return a_item.Buy();
    if (BuyFlags(a_item) != Reason::Success || !KVO_System::UserData()->SpendGameMoney(a_item.GetPrice())) return false;
    stock.SetCount(stock.GetCount() + kTicketsInPack);
    return true;
}

// Zero and negative prices are kinds of offer and not amounts, so each shows a text in place of a
// number.
std::string PriceText(int a_price) {
    if (a_price > 0) return std::to_string(a_price);
    return ui::TextOf(a_price == 0 ? "TXT_PRICE_FREE" : "TXT_PRICE_AD");
}

// Called again for rows already in use, so each part is set in both cases, shown or hidden. A
// negative price hides the count, its caption and the coin. The count is that of the stock: the
// pack shows the single tickets held.
void FillRow(KVO_UIButton& a_row, Item& a_item) {
    const bool isCounted = a_item.GetPrice() >= 0;
    const Item& stock = StockOf(a_item);
    a_row.GetTextLabelIndex(kNameLabel)->SetText(a_item.GetItemName());
    a_row.GetTextLabelIndex(kPriceLabel)->SetText(PriceText(a_item.GetPrice()));
    a_row.GetTextLabelIndex(kCountCaptionLabel)->GetNode()->SetActive(isCounted);
    a_row.GetTextLabelIndex(kCountLabel)
        ->SetText(isCounted ? fmt::format("{}/{}", stock.GetCount(), stock.GetMaxCount()) : "");
    a_row.GetSpriteIndex(kIconSprite)->SetArt(a_item.GetIconName());
    a_row.GetSpriteIndex(kNewSprite)->GetNode()->SetActive(a_item.GetShopState() == ShopState::New);
    a_row.GetSpriteIndex(kSoldOutSprite)->GetNode()->SetActive(a_item.GetShopState() == ShopState::SoldOut);
    a_row.GetSpriteIndex(kCoinSprite)->GetNode()->SetActive(isCounted);

    // Colours a label for one reason of refusal. The default colour is put back when the reason is
    // gone, or a row would stay red after the player got more money.
    const auto mark = [&](int a_label, int a_reason) {
        const bool isRefused = BuyFlags(a_item) & a_reason;
        a_row.GetTextLabelIndex(a_label)->SetColor(isRefused ? kRefusedColor : a_row.GetDefaultColor(a_label));
    };
    mark(kPriceLabel, Reason::ShortOfMoney);
    mark(kCountCaptionLabel, Reason::CountMax);
    mark(kCountLabel, Reason::CountMax);
}

// The price chooses among three messages: a sum, nothing, or the negative kind. The [MONEY] value
// is passed to all of them.
Question PurchaseQuestion(const Item& a_item) {
    const int price = a_item.GetPrice();
    const char* key = price > 0 ? "TXT_UI_SHOP_MESSAGE" : price < 0 ? "TXT_UI_SHOP_MESSAGE_3" : "TXT_UI_SHOP_MESSAGE_2";
    const std::string message =
        KVO_System::Localize()->GetText(key, {{"[MONEY]", std::to_string(price)}, {"[ITEM]", a_item.GetItemName()}});
    return {"TXT_UI_SHOP_TITLE", message, "TXT_UI_YES", "TXT_UI_NO"};
}

Task CoPlayRowState(KVO_UIButton* a_row, std::string a_state) {
    if (a_row->Animator()) a_row->Animator()->Play(a_state);
    return ui::CoWaitAnimation(a_row->Animator());
}

/// Keeps the header's money above the pop-ups for as long as it lives, even if its task is stopped.
class MoneyOnTop {
public:
    // Moves the header's own money display and makes no second one, so it has to be given back.
    MoneyOnTop() : m_money(KVO_System::UICommon()->Header()->UICredit()) {
        m_money->SetParent(KVO_System::SystemUIRoot());
    }
    // A copy would give the display back while the first still needs it on top.
    MoneyOnTop(const MoneyOnTop&) = delete;
    MoneyOnTop& operator=(const MoneyOnTop&) = delete;
    ~MoneyOnTop() {
        // The display or the whole system may be gone already when the game shuts down.
        if (m_money && KVO_System::Exists()) m_money->DefaultParent();
    }

private:
    Ref<KVO_UIObject> m_money;
};

}  // namespace

void KVO_Shop::Describe(Fields<KVO_Shop>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_comboBox", &KVO_Shop::m_comboBox).Required();
    a_fields.Add("m_scrollView", &KVO_Shop::m_scrollView).Required();
    a_fields.Add("m_itemName", &KVO_Shop::m_itemName).Required();
    a_fields.Add("m_itemSprite", &KVO_Shop::m_itemSprite).Required();
    a_fields.Add("m_text", &KVO_Shop::m_text).Required();
    a_fields.Add("m_buyButton", &KVO_Shop::m_buyButton).Required();
    a_fields.Add("m_itemPanel", &KVO_Shop::m_itemPanel).Required();
    a_fields.Add("m_uiButtonAllEnable", &KVO_Shop::m_uiButtonAllEnable).Required();
    a_fields.Add("m_uiButtonAllDisable", &KVO_Shop::m_uiButtonAllDisable).Required();
    a_fields.Add("m_uiButtonOtherEnable", &KVO_Shop::m_uiButtonOtherEnable).Required();
    a_fields.Add("m_uiButtonOtherDisable", &KVO_Shop::m_uiButtonOtherDisable).Required();
    a_fields.Add("m_uiButtonMemoryEnable", &KVO_Shop::m_uiButtonMemoryEnable).Required();
    a_fields.Add("m_uiButtonMemoryDisable", &KVO_Shop::m_uiButtonMemoryDisable).Required();
    a_fields.Add("m_uiButtonShilhouetteEnable", &KVO_Shop::m_uiButtonShilhouetteEnable).Required();
    a_fields.Add("m_uiButtonShilhouetteDisable", &KVO_Shop::m_uiButtonShilhouetteDisable).Required();
    a_fields.Add("m_uiButtonCostumeEnable", &KVO_Shop::m_uiButtonCostumeEnable).Required();
    a_fields.Add("m_uiButtonCostumeDisable", &KVO_Shop::m_uiButtonCostumeDisable).Required();
    a_fields.Add("m_uiButtonHairStyleEnable", &KVO_Shop::m_uiButtonHairStyleEnable).Required();
    a_fields.Add("m_uiButtonHairStyleDisable", &KVO_Shop::m_uiButtonHairStyleDisable).Required();
    a_fields.Add("m_uiButtonGrassEnable", &KVO_Shop::m_uiButtonGrassEnable).Required();
    a_fields.Add("m_uiButtonGrassDisable", &KVO_Shop::m_uiButtonGrassDisable).Required();
    a_fields.Add("m_uiBadgeList", &KVO_Shop::m_uiBadgeList).Required();
}

// The order is that of CategoryType and the same as in SelectableButtons: one index picks a button
// from both lists and is cast to the category.
KVO_Shop::CategoryButtons KVO_Shop::HighlightedButtons() const {
    return {m_uiButtonAllEnable,     m_uiButtonOtherEnable,     m_uiButtonMemoryEnable, m_uiButtonShilhouetteEnable,
            m_uiButtonCostumeEnable, m_uiButtonHairStyleEnable, m_uiButtonGrassEnable};
}

KVO_Shop::CategoryButtons KVO_Shop::SelectableButtons() const {
    return {m_uiButtonAllDisable,     m_uiButtonOtherDisable,     m_uiButtonMemoryDisable, m_uiButtonShilhouetteDisable,
            m_uiButtonCostumeDisable, m_uiButtonHairStyleDisable, m_uiButtonGrassDisable};
}

// Needs a selected row whose id RefleshItems has set.
KVO_List_UserDataInventory& KVO_Shop::SelectedItem() const {
    return ItemAt(m_comboBox->GetSelectedId());
}

// The rows are filled before the list opens, because opening needs their number. The last call
// shows the first selection without waiting for a frame.
Task KVO_Shop::OnPreSetup() {
    for (int category = 0; category < kCategoryCount; ++category) {
        SelectableButtons()[category]->SetClickCallback([this](int a_param) { return OnCategoryButton(a_param); },
                                                        category);
    }
    m_buyButton->SetClickCallback([this] { return OnBuy(); });
    HideHeader();
    const int rows = RefleshItems();
    co_await m_comboBox->CoOpen(rows, KVO_UIComboBoxWindow::AutoSelectType::None);
    _Update();
}

// Before the setup is over there may be no rows and no selection to read.
void KVO_Shop::OnUpdate() {
    if (IsSetup()) _Update();
}

// Covers items that lost their new mark by being looked at; purchases are saved in OnBuy.
Task KVO_Shop::CoEnd() {
    if (m_isSave) KVO_System::UserData()->SaveLater(true);
    return {};
}

// Fills the rows from the top and returns how many there are. The ids must follow ListedItems,
// since FilterRows matches its rows to that list by position.
int KVO_Shop::RefleshItems() {
    int row = 0;
    for (const int index : ListedItems()) {
        m_comboBox->SetItemId(row, index);
        FillRow(*m_comboBox->GetItemButtonIndex(row++), ItemAt(index));
    }
    for (KVO_UIBadge* badge : m_uiBadgeList) badge->Reflesh();
    return row;
}

void KVO_Shop::_Update() {
    Item& item = SelectedItem();
    m_itemName->SetText(item.GetItemName());
    m_itemSprite->SetArt(ItemPicture(item));
    m_text->SetTextKey(item.GetItemInfoTextKey());
    // When this reports a change, the rows are filled again so that the mark disappears. The
    // saving is put off until the screen is left, so browsing does not write each time.
    if (item.DisableNew()) {
        RefleshItems();
        m_isSave = true;
    }
    // Judged anew each frame, so the button follows the money and the stock after a purchase.
    m_buyButton->SetButtonEnabled(BuyFlags(item) & Reason::Success);
}

Task KVO_Shop::OnBuy() {
    // Lives until the task ends, so the early return below gives the display back too.
    const MoneyOnTop money;
    // Taken before asking: a list that was flung rolls on behind the pop-up.
    Item& item = SelectedItem();
    KVO_UIButton* row = m_comboBox->GetItemButtonSelected();
    m_comboBox->SetItemButton(m_comboBox->GetSelectedIndex());
    Question question = PurchaseQuestion(item);
    if (item.GetPrice() < 0) ui::PlayCue("SE_OPEN_NOTICE");
    co_await question.CoAsk();
    // Purchase runs only after a Yes and checks again by itself; if it refuses, nothing is saved
    // or celebrated.
    if (!question.m_isYes || !Purchase(item)) co_return;
    // Saved before the animations, so that leaving during them does not lose the purchase.
    KVO_System::UserData()->SaveLater(true);
    // Shows the new count before the row plays its animation. This may also switch on the sold-out
    // mark, which CoCelebrate takes off again at first.
    RefleshItems();
    KVO_System::CharaManager()->GetChara()->PlayPose(kThanksPose);
    co_await CoCelebrate(row, &item);
    KVO_System::CharaManager()->GetChara()->PlayPose(kWelcomePose);
}

// Plays the count first and the sold-out mark second. The mark is hidden in between, as the
// refilled row already shows it for the last piece. An item that can still be bought ends after
// the first part.
Task KVO_Shop::CoCelebrate(KVO_UIButton* a_row, const Item* a_item) {
    Node* soldOutMark = a_row->GetSpriteIndex(kSoldOutSprite)->GetNode();
    soldOutMark->SetActive(false);
    ui::PlayCue("SE_SHOP_BUY");
    co_await CoPlayRowState(a_row, "ItemCount");
    if (a_item->GetShopState() != ShopState::SoldOut) co_return;
    soldOutMark->SetActive(true);
    ui::PlayCue("SE_SHOP_SOLDOUT");
    co_await CoPlayRowState(a_row, "SoldOut");
}

Task KVO_Shop::OnCategoryButton(int a_param) {
    // True here means that a change of category is under way: presses during the fade are dropped,
    // and the flag is released at the very end.
    if (std::exchange(m_isEnableCategoryButton, true)) co_return;
    // The list is made invisible and a frame goes by before the rows change, so their
    // rearrangement is not seen.
    SetListAlpha(0);
    co_await NextFrame();
    for (int category = 0; category < kCategoryCount; ++category) {
        // Only the chosen category shows its highlighted button, while all the selectable ones
        // stay active.
        HighlightedButtons()[category]->SetActive(category == a_param);
        SelectableButtons()[category]->SetActive(true);
    }
    FilterRows(static_cast<CategoryType>(a_param));
    while (m_itemPanel->Alpha() < 1) {
        co_await NextFrame();
        // At 60 frames a second each step adds about 0.067, which makes some 15 frames. The cap at
        // 1 ends the loop on full opacity.
        SetListAlpha(std::min(m_itemPanel->Alpha() + kListFadeSpeed * Clock::Delta(), 1.0f));
    }
    m_isEnableCategoryButton = false;
}

// Takes the listed items anew and relies on their order being the one in which RefleshItems filled
// the rows.
void KVO_Shop::FilterRows(CategoryType a_category) {
    const std::vector<int> listed = ListedItems();
    std::optional<int> firstShown;
    for (int row = 0; row < std::ssize(listed); ++row) {
        const bool isShown = IsInCategory(ItemAt(listed[row]), a_category);
        m_comboBox->GetItemButtonIndex(row)->SetActive(isShown);
        if (isShown && !firstShown) firstShown = row;
    }
    // The grid closes the gaps of the hidden rows first, so that the scroll position is reset on
    // the finished layout.
    m_scrollView->Content()->Get<Grid>()->Arrange();
    m_scrollView->ResetPosition();
    // Selects the first row that is visible. In an empty category the earlier selection stays,
    // since SelectedItem needs one.
    if (firstShown) m_comboBox->SetItemButton(*firstShown);
}

// The scroll bar has an opacity of its own, so both are set together to fade as one.
void KVO_Shop::SetListAlpha(float a_alpha) {
    m_itemPanel->SetAlpha(a_alpha);
    m_scrollView->Bar()->SetAlpha(a_alpha);
}
