#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The rules of Indian poker for chips, as plain values and functions: the two sides' chips and bets, the fee, the
/// deck, the betting turns, the settlement, and the heroine's bet. A scene presents them; tests play them alone.
struct ChipsPokerRules {
    enum class UserType { PLAYER, ENEMY };
    enum class CardMarkType { SPADE, HEART, DIAMOND, CLOVER, JOKER };
    enum class UserAction { NONE, JOIN, BET, CALL, RAISE, DROP, FORCE_RAISE, NEXT_GAME };
    enum class UserActionState { Idle, Command, Finished };
    enum class JudgeIssue { NOTYET, WIN_PLAYER, WIN_ENEMY, DROP_PLAYER, DROP_ENEMY, DRAW };

    static constexpr int DEFAULT_CHIP_COUNT = 50;
    /// How far a bet may exceed the fee.
    static constexpr int BET_MAX = 10;
    /// The highest fee.
    static constexpr int FORCE_BET_MAX = 10;
    static constexpr int kCardCount = 52;
    static constexpr int kJokerId = 52;

    /// One side at the table.
    struct UserData {
        int m_cardIndex = -1;
        int m_cardNumber = 0;
        CardMarkType m_cardMarkType = CardMarkType::JOKER;
        int m_chipCount = DEFAULT_CHIP_COUNT;  ///< In hand, not counting the bet.
        UserActionState m_actionState = UserActionState::Idle;
        UserAction m_action = UserAction::NONE;
        float m_predictJudgeCard = 0;  ///< The chance of winning, seen from the opponent's card.
        int m_betCount = 0;            ///< In the pot in the current game.
    };

    /// What the heroine does in her betting turn, and says.
    struct AIChoice {
        UserAction m_action = UserAction::CALL;
        int m_bet = 0;
        std::string_view m_line;
    };

    /// How a game was settled.
    struct Settlement {
        JudgeIssue m_issue = JudgeIssue::NOTYET;
        int m_pot = 0;
    };

    static UserType Other(UserType a_side) { return a_side == UserType::PLAYER ? UserType::ENEMY : UserType::PLAYER; }
    static std::string_view NameOf(UserType a_side) { return a_side == UserType::PLAYER ? "PLAYER" : "ENEMY"; }
    static std::string_view MarkNameOf(CardMarkType a_mark);

    // Cards.
    static void ConvCardParam(int a_cardIndex, int& a_number, CardMarkType& a_mark);
    static std::string GetCardSpriteName(CardMarkType a_mark, int a_number);
    static JudgeIssue CompareCardPower(int a_playerCardIndex, int a_enemyCardIndex);
    /// A new deck of 0 to 51, each taken at random from the ordered rest.
    void ShuffleDeck();
    /// The top card, removed; -1 when the deck is empty.
    int DrawCard();
    bool IsEmptyDeck() const { return m_deck.size() < 2; }
    /// The share of the cards left in the deck that win or draw against the opponent's card; 0 for an empty deck.
    float PredictJudgeCard(int a_opponentCardIndex) const;

    // The match.
    /// Both sides with their starting chips, before the first game.
    void Init();
    UserData& User(UserType a_side) { return m_userList[static_cast<int>(a_side)]; }
    const UserData& User(UserType a_side) const { return m_userList[static_cast<int>(a_side)]; }
    bool IsEnableContinueGame() const;
    /// Clears the bets and the actions for the next game.
    void StartGame();
    /// Deals one card to each side, and works out the chances that each then has.
    void Deal();

    // The betting.
    int GetBetMax() const;
    int GetBetMin() const;
    bool IsUserActionFinished() const;
    /// The chips and bets that an action moves; a drop decides the game, and the fee actions reopen the next.
    void ApplyAction(UserType a_side, UserAction a_action, int a_param);
    /// The action that the player's decide button stands for, with the bet that he has set up.
    UserAction PlayerDecideAction() const;
    /// The bet that the player sets up, one up or down; never above the most nor below the least.
    void StepPlayerBet(int a_step);
    AIChoice DecideAIAction() const;

    // The settlement.
    /// Decides a game that no drop decided, and gives the pot to the winner; a draw returns half to each.
    Settlement Settle();
    /// Clears the result and the bets once a game has been settled.
    void ClearGame();
    /// Who may raise the fee after this result, if anyone.
    bool IsPlayerRightToRaise() const;
    bool IsEnemyRightToRaise() const;
    /// Every chip at the table, in hand and in the pot.
    int TotalChips() const;

    std::array<UserData, 2> m_userList{};
    int m_gameCount = 0;
    int m_turnCount = 0;
    UserType m_turnIndex = UserType::PLAYER;
    UserType m_parentUserIndex = UserType::PLAYER;
    /// Element 0 is the top.
    std::vector<int> m_deck;
    int m_forceBetCount = 1;
    JudgeIssue m_judgeIssue = JudgeIssue::NOTYET;
    int m_playerTmpBetCount = 0;
};
