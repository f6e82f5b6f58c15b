/*
 * Checks that flipping an image swaps whole rows, by filling each row with its own number and
 * looking for the mirrored one.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Image.h"

using engine::Image;

namespace {

/// Each row's pixels carry the row's number.
Image NumberedRows(int a_width, int a_height) {
    Image image({a_width, a_height});
    for (size_t at = 0; at < image.m_bytes.size(); ++at) {
        // Whole division by the bytes of a row gives the row number, which fits a byte up to 256
        // rows.
        image.m_bytes[at] = static_cast<uint8_t>(at / (static_cast<size_t>(a_width) * Image::kChannels));
    }
    return image;
}

}  // namespace

TEST(ImageTest, FlippingPutsEveryRowWhereItsMirrorWasAndKeepsItsPixels) {
    // Covers a single row, even heights, and odd ones, whose middle row must stay: of 7 rows, row
    // 0 gets 6 and row 3 keeps 3.
    for (const int height : {1, 2, 3, 6, 7}) {
        Image image = NumberedRows(5, height);
        image.FlipVertically();
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < 5; ++x) {
                for (int channel = 0; channel < Image::kChannels; ++channel) {
                    ASSERT_EQ(image.Pixel(x, row)[channel], height - 1 - row) << "height " << height << ", row " << row;
                }
            }
        }
    }
}
