// SPDX-License-Identifier: MIT
// Written by scripts/make_cp437_table.py: change the script, not this file.
#pragma once

#include <array>

namespace tintwell {

// A character and the code page 437 bytes it is written as (one to three).
struct Cp437Form {
  char32_t codePoint;
  char bytes[3];
  unsigned char size;
};

// Every character outside ASCII that has a form, in ascending order.
// clang-format off
inline constexpr std::array<Cp437Form, 347> cp437Forms = {{
    {0x00A0, {'\xff'}, 1},  // code page 437: no-break space
    {0x00A1, {'\xad'}, 1},  // code page 437: inverted exclamation mark
    {0x00A2, {'\x9b'}, 1},  // code page 437: cent sign
    {0x00A3, {'\x9c'}, 1},  // code page 437: pound sign
    {0x00A5, {'\x9d'}, 1},  // code page 437: yen sign
    {0x00A9, {'\x28', '\x43', '\x29'}, 3},  // spelled: copyright sign
    {0x00AA, {'\xa6'}, 1},  // code page 437: feminine ordinal indicator
    {0x00AB, {'\xae'}, 1},  // code page 437: left-pointing double angle quotation mark
    {0x00AC, {'\xaa'}, 1},  // code page 437: not sign
    {0x00AE, {'\x28', '\x52', '\x29'}, 3},  // spelled: registered sign
    {0x00B0, {'\xf8'}, 1},  // code page 437: degree sign
    {0x00B1, {'\xf1'}, 1},  // code page 437: plus-minus sign
    {0x00B2, {'\xfd'}, 1},  // code page 437: superscript two
    {0x00B5, {'\xe6'}, 1},  // code page 437: micro sign
    {0x00B7, {'\xfa'}, 1},  // code page 437: middle dot
    {0x00BA, {'\xa7'}, 1},  // code page 437: masculine ordinal indicator
    {0x00BB, {'\xaf'}, 1},  // code page 437: right-pointing double angle quotation mark
    {0x00BC, {'\xac'}, 1},  // code page 437: vulgar fraction one quarter
    {0x00BD, {'\xab'}, 1},  // code page 437: vulgar fraction one half
    {0x00BF, {'\xa8'}, 1},  // code page 437: inverted question mark
    {0x00C0, {'\x41'}, 1},  // unaccented: latin capital letter a with grave
    {0x00C1, {'\x41'}, 1},  // unaccented: latin capital letter a with acute
    {0x00C2, {'\x41'}, 1},  // unaccented: latin capital letter a with circumflex
    {0x00C3, {'\x41'}, 1},  // unaccented: latin capital letter a with tilde
    {0x00C4, {'\x8e'}, 1},  // code page 437: latin capital letter a with diaeresis
    {0x00C5, {'\x8f'}, 1},  // code page 437: latin capital letter a with ring above
    {0x00C6, {'\x92'}, 1},  // code page 437: latin capital letter ae
    {0x00C7, {'\x80'}, 1},  // code page 437: latin capital letter c with cedilla
    {0x00C8, {'\x45'}, 1},  // unaccented: latin capital letter e with grave
    {0x00C9, {'\x90'}, 1},  // code page 437: latin capital letter e with acute
    {0x00CA, {'\x45'}, 1},  // unaccented: latin capital letter e with circumflex
    {0x00CB, {'\x45'}, 1},  // unaccented: latin capital letter e with diaeresis
    {0x00CC, {'\x49'}, 1},  // unaccented: latin capital letter i with grave
    {0x00CD, {'\x49'}, 1},  // unaccented: latin capital letter i with acute
    {0x00CE, {'\x49'}, 1},  // unaccented: latin capital letter i with circumflex
    {0x00CF, {'\x49'}, 1},  // unaccented: latin capital letter i with diaeresis
    {0x00D1, {'\xa5'}, 1},  // code page 437: latin capital letter n with tilde
    {0x00D2, {'\x4f'}, 1},  // unaccented: latin capital letter o with grave
    {0x00D3, {'\x4f'}, 1},  // unaccented: latin capital letter o with acute
    {0x00D4, {'\x4f'}, 1},  // unaccented: latin capital letter o with circumflex
    {0x00D5, {'\x4f'}, 1},  // unaccented: latin capital letter o with tilde
    {0x00D6, {'\x99'}, 1},  // code page 437: latin capital letter o with diaeresis
    {0x00D9, {'\x55'}, 1},  // unaccented: latin capital letter u with grave
    {0x00DA, {'\x55'}, 1},  // unaccented: latin capital letter u with acute
    {0x00DB, {'\x55'}, 1},  // unaccented: latin capital letter u with circumflex
    {0x00DC, {'\x9a'}, 1},  // code page 437: latin capital letter u with diaeresis
    {0x00DD, {'\x59'}, 1},  // unaccented: latin capital letter y with acute
    {0x00DF, {'\xe1'}, 1},  // code page 437: latin small letter sharp s
    {0x00E0, {'\x85'}, 1},  // code page 437: latin small letter a with grave
    {0x00E1, {'\xa0'}, 1},  // code page 437: latin small letter a with acute
    {0x00E2, {'\x83'}, 1},  // code page 437: latin small letter a with circumflex
    {0x00E3, {'\x61'}, 1},  // unaccented: latin small letter a with tilde
    {0x00E4, {'\x84'}, 1},  // code page 437: latin small letter a with diaeresis
    {0x00E5, {'\x86'}, 1},  // code page 437: latin small letter a with ring above
    {0x00E6, {'\x91'}, 1},  // code page 437: latin small letter ae
    {0x00E7, {'\x87'}, 1},  // code page 437: latin small letter c with cedilla
    {0x00E8, {'\x8a'}, 1},  // code page 437: latin small letter e with grave
    {0x00E9, {'\x82'}, 1},  // code page 437: latin small letter e with acute
    {0x00EA, {'\x88'}, 1},  // code page 437: latin small letter e with circumflex
    {0x00EB, {'\x89'}, 1},  // code page 437: latin small letter e with diaeresis
    {0x00EC, {'\x8d'}, 1},  // code page 437: latin small letter i with grave
    {0x00ED, {'\xa1'}, 1},  // code page 437: latin small letter i with acute
    {0x00EE, {'\x8c'}, 1},  // code page 437: latin small letter i with circumflex
    {0x00EF, {'\x8b'}, 1},  // code page 437: latin small letter i with diaeresis
    {0x00F1, {'\xa4'}, 1},  // code page 437: latin small letter n with tilde
    {0x00F2, {'\x95'}, 1},  // code page 437: latin small letter o with grave
    {0x00F3, {'\xa2'}, 1},  // code page 437: latin small letter o with acute
    {0x00F4, {'\x93'}, 1},  // code page 437: latin small letter o with circumflex
    {0x00F5, {'\x6f'}, 1},  // unaccented: latin small letter o with tilde
    {0x00F6, {'\x94'}, 1},  // code page 437: latin small letter o with diaeresis
    {0x00F7, {'\xf6'}, 1},  // code page 437: division sign
    {0x00F9, {'\x97'}, 1},  // code page 437: latin small letter u with grave
    {0x00FA, {'\xa3'}, 1},  // code page 437: latin small letter u with acute
    {0x00FB, {'\x96'}, 1},  // code page 437: latin small letter u with circumflex
    {0x00FC, {'\x81'}, 1},  // code page 437: latin small letter u with diaeresis
    {0x00FD, {'\x79'}, 1},  // unaccented: latin small letter y with acute
    {0x00FF, {'\x98'}, 1},  // code page 437: latin small letter y with diaeresis
    {0x0192, {'\x9f'}, 1},  // code page 437: latin small letter f with hook
    {0x0393, {'\xe2'}, 1},  // code page 437: greek capital letter gamma
    {0x0398, {'\xe9'}, 1},  // code page 437: greek capital letter theta
    {0x03A3, {'\xe4'}, 1},  // code page 437: greek capital letter sigma
    {0x03A6, {'\xe8'}, 1},  // code page 437: greek capital letter phi
    {0x03A9, {'\xea'}, 1},  // code page 437: greek capital letter omega
    {0x03B1, {'\xe0'}, 1},  // code page 437: greek small letter alpha
    {0x03B4, {'\xeb'}, 1},  // code page 437: greek small letter delta
    {0x03B5, {'\xee'}, 1},  // code page 437: greek small letter epsilon
    {0x03C0, {'\xe3'}, 1},  // code page 437: greek small letter pi
    {0x03C3, {'\xe5'}, 1},  // code page 437: greek small letter sigma
    {0x03C4, {'\xe7'}, 1},  // code page 437: greek small letter tau
    {0x03C6, {'\xed'}, 1},  // code page 437: greek small letter phi
    {0x2013, {'\x2d'}, 1},  // spelled: en dash
    {0x2014, {'\x2d'}, 1},  // spelled: em dash
    {0x2015, {'\x2d'}, 1},  // spelled: horizontal bar
    {0x2018, {'\x27'}, 1},  // spelled: left single quotation mark
    {0x2019, {'\x27'}, 1},  // spelled: right single quotation mark
    {0x201A, {'\x27'}, 1},  // spelled: single low-9 quotation mark
    {0x201C, {'\x22'}, 1},  // spelled: left double quotation mark
    {0x201D, {'\x22'}, 1},  // spelled: right double quotation mark
    {0x201E, {'\x22'}, 1},  // spelled: double low-9 quotation mark
    {0x2022, {'\xf9'}, 1},  // spelled: bullet
    {0x2026, {'\x2e', '\x2e', '\x2e'}, 3},  // spelled: horizontal ellipsis
    {0x2032, {'\x27'}, 1},  // spelled: prime
    {0x2033, {'\x22'}, 1},  // spelled: double prime
    {0x207F, {'\xfc'}, 1},  // code page 437: superscript latin small letter n
    {0x20A7, {'\x9e'}, 1},  // code page 437: peseta sign
    {0x20AC, {'\x45', '\x55', '\x52'}, 3},  // spelled: euro sign
    {0x2122, {'\x54', '\x4d'}, 2},  // spelled: trade mark sign
    {0x2212, {'\x2d'}, 1},  // spelled: minus sign
    {0x2219, {'\xf9'}, 1},  // code page 437: bullet operator
    {0x221A, {'\xfb'}, 1},  // code page 437: square root
    {0x221E, {'\xec'}, 1},  // code page 437: infinity
    {0x2229, {'\xef'}, 1},  // code page 437: intersection
    {0x2248, {'\xf7'}, 1},  // code page 437: almost equal to
    {0x2261, {'\xf0'}, 1},  // code page 437: identical to
    {0x2264, {'\xf3'}, 1},  // code page 437: less-than or equal to
    {0x2265, {'\xf2'}, 1},  // code page 437: greater-than or equal to
    {0x2310, {'\xa9'}, 1},  // code page 437: reversed not sign
    {0x2320, {'\xf4'}, 1},  // code page 437: top half integral
    {0x2321, {'\xf5'}, 1},  // code page 437: bottom half integral
    {0x2500, {'\xc4'}, 1},  // code page 437: box drawings light horizontal
    {0x2501, {'\xc4'}, 1},  // light box line: box drawings heavy horizontal
    {0x2502, {'\xb3'}, 1},  // code page 437: box drawings light vertical
    {0x2503, {'\xb3'}, 1},  // light box line: box drawings heavy vertical
    {0x2504, {'\xc4'}, 1},  // light box line: box drawings light triple dash horizontal
    {0x2505, {'\xc4'}, 1},  // light box line: box drawings heavy triple dash horizontal
    {0x2506, {'\xb3'}, 1},  // light box line: box drawings light triple dash vertical
    {0x2507, {'\xb3'}, 1},  // light box line: box drawings heavy triple dash vertical
    {0x2508, {'\xc4'}, 1},  // light box line: box drawings light quadruple dash horizontal
    {0x2509, {'\xc4'}, 1},  // light box line: box drawings heavy quadruple dash horizontal
    {0x250A, {'\xb3'}, 1},  // light box line: box drawings light quadruple dash vertical
    {0x250B, {'\xb3'}, 1},  // light box line: box drawings heavy quadruple dash vertical
    {0x250C, {'\xda'}, 1},  // code page 437: box drawings light down and right
    {0x250D, {'\xda'}, 1},  // light box line: box drawings down light and right heavy
    {0x250E, {'\xda'}, 1},  // light box line: box drawings down heavy and right light
    {0x250F, {'\xda'}, 1},  // light box line: box drawings heavy down and right
    {0x2510, {'\xbf'}, 1},  // code page 437: box drawings light down and left
    {0x2511, {'\xbf'}, 1},  // light box line: box drawings down light and left heavy
    {0x2512, {'\xbf'}, 1},  // light box line: box drawings down heavy and left light
    {0x2513, {'\xbf'}, 1},  // light box line: box drawings heavy down and left
    {0x2514, {'\xc0'}, 1},  // code page 437: box drawings light up and right
    {0x2515, {'\xc0'}, 1},  // light box line: box drawings up light and right heavy
    {0x2516, {'\xc0'}, 1},  // light box line: box drawings up heavy and right light
    {0x2517, {'\xc0'}, 1},  // light box line: box drawings heavy up and right
    {0x2518, {'\xd9'}, 1},  // code page 437: box drawings light up and left
    {0x2519, {'\xd9'}, 1},  // light box line: box drawings up light and left heavy
    {0x251A, {'\xd9'}, 1},  // light box line: box drawings up heavy and left light
    {0x251B, {'\xd9'}, 1},  // light box line: box drawings heavy up and left
    {0x251C, {'\xc3'}, 1},  // code page 437: box drawings light vertical and right
    {0x251D, {'\xc3'}, 1},  // light box line: box drawings vertical light and right heavy
    {0x251E, {'\xc3'}, 1},  // light box line: box drawings up heavy and right down light
    {0x251F, {'\xc3'}, 1},  // light box line: box drawings down heavy and right up light
    {0x2520, {'\xc3'}, 1},  // light box line: box drawings vertical heavy and right light
    {0x2521, {'\xc3'}, 1},  // light box line: box drawings down light and right up heavy
    {0x2522, {'\xc3'}, 1},  // light box line: box drawings up light and right down heavy
    {0x2523, {'\xc3'}, 1},  // light box line: box drawings heavy vertical and right
    {0x2524, {'\xb4'}, 1},  // code page 437: box drawings light vertical and left
    {0x2525, {'\xb4'}, 1},  // light box line: box drawings vertical light and left heavy
    {0x2526, {'\xb4'}, 1},  // light box line: box drawings up heavy and left down light
    {0x2527, {'\xb4'}, 1},  // light box line: box drawings down heavy and left up light
    {0x2528, {'\xb4'}, 1},  // light box line: box drawings vertical heavy and left light
    {0x2529, {'\xb4'}, 1},  // light box line: box drawings down light and left up heavy
    {0x252A, {'\xb4'}, 1},  // light box line: box drawings up light and left down heavy
    {0x252B, {'\xb4'}, 1},  // light box line: box drawings heavy vertical and left
    {0x252C, {'\xc2'}, 1},  // code page 437: box drawings light down and horizontal
    {0x252D, {'\xc2'}, 1},  // light box line: box drawings left heavy and right down light
    {0x252E, {'\xc2'}, 1},  // light box line: box drawings right heavy and left down light
    {0x252F, {'\xc2'}, 1},  // light box line: box drawings down light and horizontal heavy
    {0x2530, {'\xc2'}, 1},  // light box line: box drawings down heavy and horizontal light
    {0x2531, {'\xc2'}, 1},  // light box line: box drawings right light and left down heavy
    {0x2532, {'\xc2'}, 1},  // light box line: box drawings left light and right down heavy
    {0x2533, {'\xc2'}, 1},  // light box line: box drawings heavy down and horizontal
    {0x2534, {'\xc1'}, 1},  // code page 437: box drawings light up and horizontal
    {0x2535, {'\xc1'}, 1},  // light box line: box drawings left heavy and right up light
    {0x2536, {'\xc1'}, 1},  // light box line: box drawings right heavy and left up light
    {0x2537, {'\xc1'}, 1},  // light box line: box drawings up light and horizontal heavy
    {0x2538, {'\xc1'}, 1},  // light box line: box drawings up heavy and horizontal light
    {0x2539, {'\xc1'}, 1},  // light box line: box drawings right light and left up heavy
    {0x253A, {'\xc1'}, 1},  // light box line: box drawings left light and right up heavy
    {0x253B, {'\xc1'}, 1},  // light box line: box drawings heavy up and horizontal
    {0x253C, {'\xc5'}, 1},  // code page 437: box drawings light vertical and horizontal
    {0x253D, {'\xc5'}, 1},  // light box line: box drawings left heavy and right vertical light
    {0x253E, {'\xc5'}, 1},  // light box line: box drawings right heavy and left vertical light
    {0x253F, {'\xc5'}, 1},  // light box line: box drawings vertical light and horizontal heavy
    {0x2540, {'\xc5'}, 1},  // light box line: box drawings up heavy and down horizontal light
    {0x2541, {'\xc5'}, 1},  // light box line: box drawings down heavy and up horizontal light
    {0x2542, {'\xc5'}, 1},  // light box line: box drawings vertical heavy and horizontal light
    {0x2543, {'\xc5'}, 1},  // light box line: box drawings left up heavy and right down light
    {0x2544, {'\xc5'}, 1},  // light box line: box drawings right up heavy and left down light
    {0x2545, {'\xc5'}, 1},  // light box line: box drawings left down heavy and right up light
    {0x2546, {'\xc5'}, 1},  // light box line: box drawings right down heavy and left up light
    {0x2547, {'\xc5'}, 1},  // light box line: box drawings down light and up horizontal heavy
    {0x2548, {'\xc5'}, 1},  // light box line: box drawings up light and down horizontal heavy
    {0x2549, {'\xc5'}, 1},  // light box line: box drawings right light and left vertical heavy
    {0x254A, {'\xc5'}, 1},  // light box line: box drawings left light and right vertical heavy
    {0x254B, {'\xc5'}, 1},  // light box line: box drawings heavy vertical and horizontal
    {0x254C, {'\xc4'}, 1},  // light box line: box drawings light double dash horizontal
    {0x254D, {'\xc4'}, 1},  // light box line: box drawings heavy double dash horizontal
    {0x254E, {'\xb3'}, 1},  // light box line: box drawings light double dash vertical
    {0x254F, {'\xb3'}, 1},  // light box line: box drawings heavy double dash vertical
    {0x2550, {'\xcd'}, 1},  // code page 437: box drawings double horizontal
    {0x2551, {'\xba'}, 1},  // code page 437: box drawings double vertical
    {0x2552, {'\xd5'}, 1},  // code page 437: box drawings down single and right double
    {0x2553, {'\xd6'}, 1},  // code page 437: box drawings down double and right single
    {0x2554, {'\xc9'}, 1},  // code page 437: box drawings double down and right
    {0x2555, {'\xb8'}, 1},  // code page 437: box drawings down single and left double
    {0x2556, {'\xb7'}, 1},  // code page 437: box drawings down double and left single
    {0x2557, {'\xbb'}, 1},  // code page 437: box drawings double down and left
    {0x2558, {'\xd4'}, 1},  // code page 437: box drawings up single and right double
    {0x2559, {'\xd3'}, 1},  // code page 437: box drawings up double and right single
    {0x255A, {'\xc8'}, 1},  // code page 437: box drawings double up and right
    {0x255B, {'\xbe'}, 1},  // code page 437: box drawings up single and left double
    {0x255C, {'\xbd'}, 1},  // code page 437: box drawings up double and left single
    {0x255D, {'\xbc'}, 1},  // code page 437: box drawings double up and left
    {0x255E, {'\xc6'}, 1},  // code page 437: box drawings vertical single and right double
    {0x255F, {'\xc7'}, 1},  // code page 437: box drawings vertical double and right single
    {0x2560, {'\xcc'}, 1},  // code page 437: box drawings double vertical and right
    {0x2561, {'\xb5'}, 1},  // code page 437: box drawings vertical single and left double
    {0x2562, {'\xb6'}, 1},  // code page 437: box drawings vertical double and left single
    {0x2563, {'\xb9'}, 1},  // code page 437: box drawings double vertical and left
    {0x2564, {'\xd1'}, 1},  // code page 437: box drawings down single and horizontal double
    {0x2565, {'\xd2'}, 1},  // code page 437: box drawings down double and horizontal single
    {0x2566, {'\xcb'}, 1},  // code page 437: box drawings double down and horizontal
    {0x2567, {'\xcf'}, 1},  // code page 437: box drawings up single and horizontal double
    {0x2568, {'\xd0'}, 1},  // code page 437: box drawings up double and horizontal single
    {0x2569, {'\xca'}, 1},  // code page 437: box drawings double up and horizontal
    {0x256A, {'\xd8'}, 1},  // code page 437: box drawings vertical single and horizontal double
    {0x256B, {'\xd7'}, 1},  // code page 437: box drawings vertical double and horizontal single
    {0x256C, {'\xce'}, 1},  // code page 437: box drawings double vertical and horizontal
    {0x256D, {'\xda'}, 1},  // light box line: box drawings light arc down and right
    {0x256E, {'\xbf'}, 1},  // light box line: box drawings light arc down and left
    {0x256F, {'\xd9'}, 1},  // light box line: box drawings light arc up and left
    {0x2570, {'\xc0'}, 1},  // light box line: box drawings light arc up and right
    {0x2574, {'\xc4'}, 1},  // light box line: box drawings light left
    {0x2575, {'\xb3'}, 1},  // light box line: box drawings light up
    {0x2576, {'\xc4'}, 1},  // light box line: box drawings light right
    {0x2577, {'\xb3'}, 1},  // light box line: box drawings light down
    {0x2578, {'\xc4'}, 1},  // light box line: box drawings heavy left
    {0x2579, {'\xb3'}, 1},  // light box line: box drawings heavy up
    {0x257A, {'\xc4'}, 1},  // light box line: box drawings heavy right
    {0x257B, {'\xb3'}, 1},  // light box line: box drawings heavy down
    {0x257C, {'\xc4'}, 1},  // light box line: box drawings light left and heavy right
    {0x257D, {'\xb3'}, 1},  // light box line: box drawings light up and heavy down
    {0x257E, {'\xc4'}, 1},  // light box line: box drawings heavy left and light right
    {0x257F, {'\xb3'}, 1},  // light box line: box drawings heavy up and light down
    {0x2580, {'\xdf'}, 1},  // code page 437: upper half block
    {0x2584, {'\xdc'}, 1},  // code page 437: lower half block
    {0x2588, {'\xdb'}, 1},  // code page 437: full block
    {0x258C, {'\xdd'}, 1},  // code page 437: left half block
    {0x2590, {'\xde'}, 1},  // code page 437: right half block
    {0x2591, {'\xb0'}, 1},  // code page 437: light shade
    {0x2592, {'\xb1'}, 1},  // code page 437: medium shade
    {0x2593, {'\xb2'}, 1},  // code page 437: dark shade
    {0x25A0, {'\xfe'}, 1},  // code page 437: black square
    {0xFF01, {'\x21'}, 1},  // full width: fullwidth exclamation mark
    {0xFF02, {'\x22'}, 1},  // full width: fullwidth quotation mark
    {0xFF03, {'\x23'}, 1},  // full width: fullwidth number sign
    {0xFF04, {'\x24'}, 1},  // full width: fullwidth dollar sign
    {0xFF05, {'\x25'}, 1},  // full width: fullwidth percent sign
    {0xFF06, {'\x26'}, 1},  // full width: fullwidth ampersand
    {0xFF07, {'\x27'}, 1},  // full width: fullwidth apostrophe
    {0xFF08, {'\x28'}, 1},  // full width: fullwidth left parenthesis
    {0xFF09, {'\x29'}, 1},  // full width: fullwidth right parenthesis
    {0xFF0A, {'\x2a'}, 1},  // full width: fullwidth asterisk
    {0xFF0B, {'\x2b'}, 1},  // full width: fullwidth plus sign
    {0xFF0C, {'\x2c'}, 1},  // full width: fullwidth comma
    {0xFF0D, {'\x2d'}, 1},  // full width: fullwidth hyphen-minus
    {0xFF0E, {'\x2e'}, 1},  // full width: fullwidth full stop
    {0xFF0F, {'\x2f'}, 1},  // full width: fullwidth solidus
    {0xFF10, {'\x30'}, 1},  // full width: fullwidth digit zero
    {0xFF11, {'\x31'}, 1},  // full width: fullwidth digit one
    {0xFF12, {'\x32'}, 1},  // full width: fullwidth digit two
    {0xFF13, {'\x33'}, 1},  // full width: fullwidth digit three
    {0xFF14, {'\x34'}, 1},  // full width: fullwidth digit four
    {0xFF15, {'\x35'}, 1},  // full width: fullwidth digit five
    {0xFF16, {'\x36'}, 1},  // full width: fullwidth digit six
    {0xFF17, {'\x37'}, 1},  // full width: fullwidth digit seven
    {0xFF18, {'\x38'}, 1},  // full width: fullwidth digit eight
    {0xFF19, {'\x39'}, 1},  // full width: fullwidth digit nine
    {0xFF1A, {'\x3a'}, 1},  // full width: fullwidth colon
    {0xFF1B, {'\x3b'}, 1},  // full width: fullwidth semicolon
    {0xFF1C, {'\x3c'}, 1},  // full width: fullwidth less-than sign
    {0xFF1D, {'\x3d'}, 1},  // full width: fullwidth equals sign
    {0xFF1E, {'\x3e'}, 1},  // full width: fullwidth greater-than sign
    {0xFF1F, {'\x3f'}, 1},  // full width: fullwidth question mark
    {0xFF20, {'\x40'}, 1},  // full width: fullwidth commercial at
    {0xFF21, {'\x41'}, 1},  // full width: fullwidth latin capital letter a
    {0xFF22, {'\x42'}, 1},  // full width: fullwidth latin capital letter b
    {0xFF23, {'\x43'}, 1},  // full width: fullwidth latin capital letter c
    {0xFF24, {'\x44'}, 1},  // full width: fullwidth latin capital letter d
    {0xFF25, {'\x45'}, 1},  // full width: fullwidth latin capital letter e
    {0xFF26, {'\x46'}, 1},  // full width: fullwidth latin capital letter f
    {0xFF27, {'\x47'}, 1},  // full width: fullwidth latin capital letter g
    {0xFF28, {'\x48'}, 1},  // full width: fullwidth latin capital letter h
    {0xFF29, {'\x49'}, 1},  // full width: fullwidth latin capital letter i
    {0xFF2A, {'\x4a'}, 1},  // full width: fullwidth latin capital letter j
    {0xFF2B, {'\x4b'}, 1},  // full width: fullwidth latin capital letter k
    {0xFF2C, {'\x4c'}, 1},  // full width: fullwidth latin capital letter l
    {0xFF2D, {'\x4d'}, 1},  // full width: fullwidth latin capital letter m
    {0xFF2E, {'\x4e'}, 1},  // full width: fullwidth latin capital letter n
    {0xFF2F, {'\x4f'}, 1},  // full width: fullwidth latin capital letter o
    {0xFF30, {'\x50'}, 1},  // full width: fullwidth latin capital letter p
    {0xFF31, {'\x51'}, 1},  // full width: fullwidth latin capital letter q
    {0xFF32, {'\x52'}, 1},  // full width: fullwidth latin capital letter r
    {0xFF33, {'\x53'}, 1},  // full width: fullwidth latin capital letter s
    {0xFF34, {'\x54'}, 1},  // full width: fullwidth latin capital letter t
    {0xFF35, {'\x55'}, 1},  // full width: fullwidth latin capital letter u
    {0xFF36, {'\x56'}, 1},  // full width: fullwidth latin capital letter v
    {0xFF37, {'\x57'}, 1},  // full width: fullwidth latin capital letter w
    {0xFF38, {'\x58'}, 1},  // full width: fullwidth latin capital letter x
    {0xFF39, {'\x59'}, 1},  // full width: fullwidth latin capital letter y
    {0xFF3A, {'\x5a'}, 1},  // full width: fullwidth latin capital letter z
    {0xFF3B, {'\x5b'}, 1},  // full width: fullwidth left square bracket
    {0xFF3C, {'\x5c'}, 1},  // full width: fullwidth reverse solidus
    {0xFF3D, {'\x5d'}, 1},  // full width: fullwidth right square bracket
    {0xFF3E, {'\x5e'}, 1},  // full width: fullwidth circumflex accent
    {0xFF3F, {'\x5f'}, 1},  // full width: fullwidth low line
    {0xFF40, {'\x60'}, 1},  // full width: fullwidth grave accent
    {0xFF41, {'\x61'}, 1},  // full width: fullwidth latin small letter a
    {0xFF42, {'\x62'}, 1},  // full width: fullwidth latin small letter b
    {0xFF43, {'\x63'}, 1},  // full width: fullwidth latin small letter c
    {0xFF44, {'\x64'}, 1},  // full width: fullwidth latin small letter d
    {0xFF45, {'\x65'}, 1},  // full width: fullwidth latin small letter e
    {0xFF46, {'\x66'}, 1},  // full width: fullwidth latin small letter f
    {0xFF47, {'\x67'}, 1},  // full width: fullwidth latin small letter g
    {0xFF48, {'\x68'}, 1},  // full width: fullwidth latin small letter h
    {0xFF49, {'\x69'}, 1},  // full width: fullwidth latin small letter i
    {0xFF4A, {'\x6a'}, 1},  // full width: fullwidth latin small letter j
    {0xFF4B, {'\x6b'}, 1},  // full width: fullwidth latin small letter k
    {0xFF4C, {'\x6c'}, 1},  // full width: fullwidth latin small letter l
    {0xFF4D, {'\x6d'}, 1},  // full width: fullwidth latin small letter m
    {0xFF4E, {'\x6e'}, 1},  // full width: fullwidth latin small letter n
    {0xFF4F, {'\x6f'}, 1},  // full width: fullwidth latin small letter o
    {0xFF50, {'\x70'}, 1},  // full width: fullwidth latin small letter p
    {0xFF51, {'\x71'}, 1},  // full width: fullwidth latin small letter q
    {0xFF52, {'\x72'}, 1},  // full width: fullwidth latin small letter r
    {0xFF53, {'\x73'}, 1},  // full width: fullwidth latin small letter s
    {0xFF54, {'\x74'}, 1},  // full width: fullwidth latin small letter t
    {0xFF55, {'\x75'}, 1},  // full width: fullwidth latin small letter u
    {0xFF56, {'\x76'}, 1},  // full width: fullwidth latin small letter v
    {0xFF57, {'\x77'}, 1},  // full width: fullwidth latin small letter w
    {0xFF58, {'\x78'}, 1},  // full width: fullwidth latin small letter x
    {0xFF59, {'\x79'}, 1},  // full width: fullwidth latin small letter y
    {0xFF5A, {'\x7a'}, 1},  // full width: fullwidth latin small letter z
    {0xFF5B, {'\x7b'}, 1},  // full width: fullwidth left curly bracket
    {0xFF5C, {'\x7c'}, 1},  // full width: fullwidth vertical line
    {0xFF5D, {'\x7d'}, 1},  // full width: fullwidth right curly bracket
    {0xFF5E, {'\x7e'}, 1},  // full width: fullwidth tilde
}};
// clang-format on

}  // namespace tintwell
