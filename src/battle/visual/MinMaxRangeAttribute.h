#pragma once

/// The limits that an editing tool should offer for a field. The game itself never reads them.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};
