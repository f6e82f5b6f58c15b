// What a figure can be asked to do and show. -1 leaves that channel as it is.
#pragma once

enum class KVO_Define_CharaMotion {
    None = -1,
    Idle,
    Tremble,
    FeelDown,
    Angry,
    Surprise,
    Panic,
    Tired,
    Angry2,
    SurpriseS,
    IdleBackHand,
    IdlePose,
};

enum class KVO_Define_CharaEye { None = -1, Normal, Half, Close, Nico, Maru, X, MaruSuper };

/// Eyebrows.
enum class KVO_Define_CharaMayu {
    None = -1,
    Normal,
    Komari,
    Ikari,
    Heikou,
    Odoroki,
    Komarikari,
    IkariSuper,
    OdorokiSuper,
};

enum class KVO_Define_CharaMouth {
    None = -1,
    Normal,
    Henoji,
    Warai_S,
    Warai_M,
    Warai_L,
    Odoroki_S,
    Odoroki_M,
    Odoroki_L,
    Onoji,
    Konwaku,
    Odoroki_Lsuper,
    KonwakuSuper,
};

/// The blush and the pale face.
enum class KVO_Define_CharaFaceTex { None = -1, Default, Disable, Shy_S, Shy_L, Blue };

/// The icon beside her head. Here None is a value of its own, and hides the icon.
enum class KVO_Define_Emotion {
    None,
    Angry,
    BigSweat,
    Discovery,
    FeelDown,
    SmallSweat,
    Surprise,
    Laugh,
    Shiny,
    Concentration1,
    Concentration2,
};
