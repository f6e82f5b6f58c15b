#pragma once

/// How a flag condition compares its two values. `GreaterThan` and `LessThan` also hold for equal values.
enum class KVO_Define_FlagCondition { Equal, NotEqual, GreaterThan, LessThan };
