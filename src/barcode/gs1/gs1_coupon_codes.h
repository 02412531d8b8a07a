#pragma once
// The North American coupon codes GS1 carries in AIs (8110) and (8112):
// digits in fields that each announce their own length (a "VLI" digit), as
// the North American Coupon Application Guideline and GS1's guideline for
// the paperless coupon of AI (8112) lay them out.

#include <string_view>

namespace qb::barcode {

// AI (8110): company prefix, offer code, save value, first purchase
// requirement and its code and family, then the optional fields 1 to 6 and 9
// in that order, nothing after them.
bool validNorthAmericanCouponCode(std::string_view text);

// AI (8112): format code, funder, offer code, serial number, nothing after.
bool validPositiveOfferCouponCode(std::string_view text);

}  // namespace qb::barcode
