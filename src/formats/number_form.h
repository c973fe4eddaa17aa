#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace punkta {

/// The general numeric form: a blank or a minus sign, then at most 7 significant digits for a float and 16 for a
/// double, with no trailing zeros and no zero before the point (" .5", "-12", " 1E+07", " 1.5D-20").
std::string GeneralForm(float value);
std::string GeneralForm(double value);
std::string GeneralForm(int value);

/// A number as an item on the screen or in a file: its general form and one blank.
template <class Number>
std::string PrintedForm(Number value) {
  return GeneralForm(value) + ' ';
}

/// The general form without the blank in the sign's place.
template <class Number>
std::string PlainForm(Number value) {
  std::string text = GeneralForm(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

/// One line on which every item after the first starts in the next 14-column print zone.
std::string InPrintZones(std::initializer_list<std::string_view> items);

}  // namespace punkta
