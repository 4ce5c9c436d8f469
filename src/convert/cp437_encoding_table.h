// SPDX-License-Identifier: MIT
// Written by scripts/make_cp437_table.py from the Unicode Character Database 14.0.0
// (Python's unicodedata): change the script, not this file.
#pragma once

#include <array>

namespace tintwell {

// A character and the code page 437 bytes it is written as (none: it is dropped;
// at most three). A combining mark is dropped unless it composes with the letter
// before it.
struct Cp437Form {
  char32_t codePoint;
  char bytes[3];
  unsigned char size;
  bool mark;
};

// Every character outside ASCII that has a form, in ascending order.
// clang-format off
inline constexpr std::array<Cp437Form, 4464> cp437Forms = {{
    {0x00A0, {'\xff'}, 1, false},  // no-break space
    {0x00A1, {'\xad'}, 1, false},  // inverted exclamation mark
    {0x00A2, {'\x9b'}, 1, false},  // cent sign
    {0x00A3, {'\x9c'}, 1, false},  // pound sign
    {0x00A5, {'\x9d'}, 1, false},  // yen sign
    {0x00A6, {'\x7c'}, 1, false},  // broken bar
    {0x00A7, {'\x53'}, 1, false},  // section sign
    {0x00A8, {'\x22'}, 1, false},  // diaeresis
    {0x00A9, {'\x28', '\x43', '\x29'}, 3, false},  // copyright sign
    {0x00AA, {'\xa6'}, 1, false},  // feminine ordinal indicator
    {0x00AB, {'\xae'}, 1, false},  // left-pointing double angle quotation mark
    {0x00AC, {'\xaa'}, 1, false},  // not sign
    {0x00AD, {}, 0, false},  // soft hyphen
    {0x00AE, {'\x28', '\x52', '\x29'}, 3, false},  // registered sign
    {0x00AF, {'\x2d'}, 1, false},  // macron
    {0x00B0, {'\xf8'}, 1, false},  // degree sign
    {0x00B1, {'\xf1'}, 1, false},  // plus-minus sign
    {0x00B2, {'\xfd'}, 1, false},  // superscript two
    {0x00B3, {'\x33'}, 1, false},  // superscript three
    {0x00B4, {'\x27'}, 1, false},  // acute accent
    {0x00B5, {'\xe6'}, 1, false},  // micro sign
    {0x00B6, {'\x50'}, 1, false},  // pilcrow sign
    {0x00B7, {'\xfa'}, 1, false},  // middle dot
    {0x00B8, {'\x2c'}, 1, false},  // cedilla
    {0x00B9, {'\x31'}, 1, false},  // superscript one
    {0x00BA, {'\xa7'}, 1, false},  // masculine ordinal indicator
    {0x00BB, {'\xaf'}, 1, false},  // right-pointing double angle quotation mark
    {0x00BC, {'\xac'}, 1, false},  // vulgar fraction one quarter
    {0x00BD, {'\xab'}, 1, false},  // vulgar fraction one half
    {0x00BE, {'\x33', '\x2f', '\x34'}, 3, false},  // vulgar fraction three quarters
    {0x00BF, {'\xa8'}, 1, false},  // inverted question mark
    {0x00C0, {'\x41'}, 1, false},  // latin capital letter a with grave
    {0x00C1, {'\x41'}, 1, false},  // latin capital letter a with acute
    {0x00C2, {'\x41'}, 1, false},  // latin capital letter a with circumflex
    {0x00C3, {'\x41'}, 1, false},  // latin capital letter a with tilde
    {0x00C4, {'\x8e'}, 1, false},  // latin capital letter a with diaeresis
    {0x00C5, {'\x8f'}, 1, false},  // latin capital letter a with ring above
    {0x00C6, {'\x92'}, 1, false},  // latin capital letter ae
    {0x00C7, {'\x80'}, 1, false},  // latin capital letter c with cedilla
    {0x00C8, {'\x45'}, 1, false},  // latin capital letter e with grave
    {0x00C9, {'\x90'}, 1, false},  // latin capital letter e with acute
    {0x00CA, {'\x45'}, 1, false},  // latin capital letter e with circumflex
    {0x00CB, {'\x45'}, 1, false},  // latin capital letter e with diaeresis
    {0x00CC, {'\x49'}, 1, false},  // latin capital letter i with grave
    {0x00CD, {'\x49'}, 1, false},  // latin capital letter i with acute
    {0x00CE, {'\x49'}, 1, false},  // latin capital letter i with circumflex
    {0x00CF, {'\x49'}, 1, false},  // latin capital letter i with diaeresis
    {0x00D0, {'\x44'}, 1, false},  // latin capital letter eth
    {0x00D1, {'\xa5'}, 1, false},  // latin capital letter n with tilde
    {0x00D2, {'\x4f'}, 1, false},  // latin capital letter o with grave
    {0x00D3, {'\x4f'}, 1, false},  // latin capital letter o with acute
    {0x00D4, {'\x4f'}, 1, false},  // latin capital letter o with circumflex
    {0x00D5, {'\x4f'}, 1, false},  // latin capital letter o with tilde
    {0x00D6, {'\x99'}, 1, false},  // latin capital letter o with diaeresis
    {0x00D7, {'\x78'}, 1, false},  // multiplication sign
    {0x00D8, {'\x4f'}, 1, false},  // latin capital letter o with stroke
    {0x00D9, {'\x55'}, 1, false},  // latin capital letter u with grave
    {0x00DA, {'\x55'}, 1, false},  // latin capital letter u with acute
    {0x00DB, {'\x55'}, 1, false},  // latin capital letter u with circumflex
    {0x00DC, {'\x9a'}, 1, false},  // latin capital letter u with diaeresis
    {0x00DD, {'\x59'}, 1, false},  // latin capital letter y with acute
    {0x00DE, {'\x54', '\x48'}, 2, false},  // latin capital letter thorn
    {0x00DF, {'\xe1'}, 1, false},  // latin small letter sharp s
    {0x00E0, {'\x85'}, 1, false},  // latin small letter a with grave
    {0x00E1, {'\xa0'}, 1, false},  // latin small letter a with acute
    {0x00E2, {'\x83'}, 1, false},  // latin small letter a with circumflex
    {0x00E3, {'\x61'}, 1, false},  // latin small letter a with tilde
    {0x00E4, {'\x84'}, 1, false},  // latin small letter a with diaeresis
    {0x00E5, {'\x86'}, 1, false},  // latin small letter a with ring above
    {0x00E6, {'\x91'}, 1, false},  // latin small letter ae
    {0x00E7, {'\x87'}, 1, false},  // latin small letter c with cedilla
    {0x00E8, {'\x8a'}, 1, false},  // latin small letter e with grave
    {0x00E9, {'\x82'}, 1, false},  // latin small letter e with acute
    {0x00EA, {'\x88'}, 1, false},  // latin small letter e with circumflex
    {0x00EB, {'\x89'}, 1, false},  // latin small letter e with diaeresis
    {0x00EC, {'\x8d'}, 1, false},  // latin small letter i with grave
    {0x00ED, {'\xa1'}, 1, false},  // latin small letter i with acute
    {0x00EE, {'\x8c'}, 1, false},  // latin small letter i with circumflex
    {0x00EF, {'\x8b'}, 1, false},  // latin small letter i with diaeresis
    {0x00F0, {'\x64'}, 1, false},  // latin small letter eth
    {0x00F1, {'\xa4'}, 1, false},  // latin small letter n with tilde
    {0x00F2, {'\x95'}, 1, false},  // latin small letter o with grave
    {0x00F3, {'\xa2'}, 1, false},  // latin small letter o with acute
    {0x00F4, {'\x93'}, 1, false},  // latin small letter o with circumflex
    {0x00F5, {'\x6f'}, 1, false},  // latin small letter o with tilde
    {0x00F6, {'\x94'}, 1, false},  // latin small letter o with diaeresis
    {0x00F7, {'\xf6'}, 1, false},  // division sign
    {0x00F8, {'\x6f'}, 1, false},  // latin small letter o with stroke
    {0x00F9, {'\x97'}, 1, false},  // latin small letter u with grave
    {0x00FA, {'\xa3'}, 1, false},  // latin small letter u with acute
    {0x00FB, {'\x96'}, 1, false},  // latin small letter u with circumflex
    {0x00FC, {'\x81'}, 1, false},  // latin small letter u with diaeresis
    {0x00FD, {'\x79'}, 1, false},  // latin small letter y with acute
    {0x00FE, {'\x74', '\x68'}, 2, false},  // latin small letter thorn
    {0x00FF, {'\x98'}, 1, false},  // latin small letter y with diaeresis
    {0x0100, {'\x41'}, 1, false},  // latin capital letter a with macron
    {0x0101, {'\x61'}, 1, false},  // latin small letter a with macron
    {0x0102, {'\x41'}, 1, false},  // latin capital letter a with breve
    {0x0103, {'\x61'}, 1, false},  // latin small letter a with breve
    {0x0104, {'\x41'}, 1, false},  // latin capital letter a with ogonek
    {0x0105, {'\x61'}, 1, false},  // latin small letter a with ogonek
    {0x0106, {'\x43'}, 1, false},  // latin capital letter c with acute
    {0x0107, {'\x63'}, 1, false},  // latin small letter c with acute
    {0x0108, {'\x43'}, 1, false},  // latin capital letter c with circumflex
    {0x0109, {'\x63'}, 1, false},  // latin small letter c with circumflex
    {0x010A, {'\x43'}, 1, false},  // latin capital letter c with dot above
    {0x010B, {'\x63'}, 1, false},  // latin small letter c with dot above
    {0x010C, {'\x43'}, 1, false},  // latin capital letter c with caron
    {0x010D, {'\x63'}, 1, false},  // latin small letter c with caron
    {0x010E, {'\x44'}, 1, false},  // latin capital letter d with caron
    {0x010F, {'\x64'}, 1, false},  // latin small letter d with caron
    {0x0110, {'\x44'}, 1, false},  // latin capital letter d with stroke
    {0x0111, {'\x64'}, 1, false},  // latin small letter d with stroke
    {0x0112, {'\x45'}, 1, false},  // latin capital letter e with macron
    {0x0113, {'\x65'}, 1, false},  // latin small letter e with macron
    {0x0114, {'\x45'}, 1, false},  // latin capital letter e with breve
    {0x0115, {'\x65'}, 1, false},  // latin small letter e with breve
    {0x0116, {'\x45'}, 1, false},  // latin capital letter e with dot above
    {0x0117, {'\x65'}, 1, false},  // latin small letter e with dot above
    {0x0118, {'\x45'}, 1, false},  // latin capital letter e with ogonek
    {0x0119, {'\x65'}, 1, false},  // latin small letter e with ogonek
    {0x011A, {'\x45'}, 1, false},  // latin capital letter e with caron
    {0x011B, {'\x65'}, 1, false},  // latin small letter e with caron
    {0x011C, {'\x47'}, 1, false},  // latin capital letter g with circumflex
    {0x011D, {'\x67'}, 1, false},  // latin small letter g with circumflex
    {0x011E, {'\x47'}, 1, false},  // latin capital letter g with breve
    {0x011F, {'\x67'}, 1, false},  // latin small letter g with breve
    {0x0120, {'\x47'}, 1, false},  // latin capital letter g with dot above
    {0x0121, {'\x67'}, 1, false},  // latin small letter g with dot above
    {0x0122, {'\x47'}, 1, false},  // latin capital letter g with cedilla
    {0x0123, {'\x67'}, 1, false},  // latin small letter g with cedilla
    {0x0124, {'\x48'}, 1, false},  // latin capital letter h with circumflex
    {0x0125, {'\x68'}, 1, false},  // latin small letter h with circumflex
    {0x0126, {'\x48'}, 1, false},  // latin capital letter h with stroke
    {0x0127, {'\x68'}, 1, false},  // latin small letter h with stroke
    {0x0128, {'\x49'}, 1, false},  // latin capital letter i with tilde
    {0x0129, {'\x69'}, 1, false},  // latin small letter i with tilde
    {0x012A, {'\x49'}, 1, false},  // latin capital letter i with macron
    {0x012B, {'\x69'}, 1, false},  // latin small letter i with macron
    {0x012C, {'\x49'}, 1, false},  // latin capital letter i with breve
    {0x012D, {'\x69'}, 1, false},  // latin small letter i with breve
    {0x012E, {'\x49'}, 1, false},  // latin capital letter i with ogonek
    {0x012F, {'\x69'}, 1, false},  // latin small letter i with ogonek
    {0x0130, {'\x49'}, 1, false},  // latin capital letter i with dot above
    {0x0131, {'\x69'}, 1, false},  // latin small letter dotless i
    {0x0132, {'\x49', '\x4a'}, 2, false},  // latin capital ligature ij
    {0x0133, {'\x69', '\x6a'}, 2, false},  // latin small ligature ij
    {0x0134, {'\x4a'}, 1, false},  // latin capital letter j with circumflex
    {0x0135, {'\x6a'}, 1, false},  // latin small letter j with circumflex
    {0x0136, {'\x4b'}, 1, false},  // latin capital letter k with cedilla
    {0x0137, {'\x6b'}, 1, false},  // latin small letter k with cedilla
    {0x0138, {'\x6b'}, 1, false},  // latin small letter kra
    {0x0139, {'\x4c'}, 1, false},  // latin capital letter l with acute
    {0x013A, {'\x6c'}, 1, false},  // latin small letter l with acute
    {0x013B, {'\x4c'}, 1, false},  // latin capital letter l with cedilla
    {0x013C, {'\x6c'}, 1, false},  // latin small letter l with cedilla
    {0x013D, {'\x4c'}, 1, false},  // latin capital letter l with caron
    {0x013E, {'\x6c'}, 1, false},  // latin small letter l with caron
    {0x013F, {'\x4c'}, 1, false},  // latin capital letter l with middle dot
    {0x0140, {'\x6c'}, 1, false},  // latin small letter l with middle dot
    {0x0141, {'\x4c'}, 1, false},  // latin capital letter l with stroke
    {0x0142, {'\x6c'}, 1, false},  // latin small letter l with stroke
    {0x0143, {'\x4e'}, 1, false},  // latin capital letter n with acute
    {0x0144, {'\x6e'}, 1, false},  // latin small letter n with acute
    {0x0145, {'\x4e'}, 1, false},  // latin capital letter n with cedilla
    {0x0146, {'\x6e'}, 1, false},  // latin small letter n with cedilla
    {0x0147, {'\x4e'}, 1, false},  // latin capital letter n with caron
    {0x0148, {'\x6e'}, 1, false},  // latin small letter n with caron
    {0x0149, {'\x27', '\x6e'}, 2, false},  // latin small letter n preceded by apostrophe
    {0x014A, {'\x4e'}, 1, false},  // latin capital letter eng
    {0x014B, {'\x6e'}, 1, false},  // latin small letter eng
    {0x014C, {'\x4f'}, 1, false},  // latin capital letter o with macron
    {0x014D, {'\x6f'}, 1, false},  // latin small letter o with macron
    {0x014E, {'\x4f'}, 1, false},  // latin capital letter o with breve
    {0x014F, {'\x6f'}, 1, false},  // latin small letter o with breve
    {0x0150, {'\x4f'}, 1, false},  // latin capital letter o with double acute
    {0x0151, {'\x6f'}, 1, false},  // latin small letter o with double acute
    {0x0152, {'\x4f', '\x45'}, 2, false},  // latin capital ligature oe
    {0x0153, {'\x6f', '\x65'}, 2, false},  // latin small ligature oe
    {0x0154, {'\x52'}, 1, false},  // latin capital letter r with acute
    {0x0155, {'\x72'}, 1, false},  // latin small letter r with acute
    {0x0156, {'\x52'}, 1, false},  // latin capital letter r with cedilla
    {0x0157, {'\x72'}, 1, false},  // latin small letter r with cedilla
    {0x0158, {'\x52'}, 1, false},  // latin capital letter r with caron
    {0x0159, {'\x72'}, 1, false},  // latin small letter r with caron
    {0x015A, {'\x53'}, 1, false},  // latin capital letter s with acute
    {0x015B, {'\x73'}, 1, false},  // latin small letter s with acute
    {0x015C, {'\x53'}, 1, false},  // latin capital letter s with circumflex
    {0x015D, {'\x73'}, 1, false},  // latin small letter s with circumflex
    {0x015E, {'\x53'}, 1, false},  // latin capital letter s with cedilla
    {0x015F, {'\x73'}, 1, false},  // latin small letter s with cedilla
    {0x0160, {'\x53'}, 1, false},  // latin capital letter s with caron
    {0x0161, {'\x73'}, 1, false},  // latin small letter s with caron
    {0x0162, {'\x54'}, 1, false},  // latin capital letter t with cedilla
    {0x0163, {'\x74'}, 1, false},  // latin small letter t with cedilla
    {0x0164, {'\x54'}, 1, false},  // latin capital letter t with caron
    {0x0165, {'\x74'}, 1, false},  // latin small letter t with caron
    {0x0166, {'\x54'}, 1, false},  // latin capital letter t with stroke
    {0x0167, {'\x74'}, 1, false},  // latin small letter t with stroke
    {0x0168, {'\x55'}, 1, false},  // latin capital letter u with tilde
    {0x0169, {'\x75'}, 1, false},  // latin small letter u with tilde
    {0x016A, {'\x55'}, 1, false},  // latin capital letter u with macron
    {0x016B, {'\x75'}, 1, false},  // latin small letter u with macron
    {0x016C, {'\x55'}, 1, false},  // latin capital letter u with breve
    {0x016D, {'\x75'}, 1, false},  // latin small letter u with breve
    {0x016E, {'\x55'}, 1, false},  // latin capital letter u with ring above
    {0x016F, {'\x75'}, 1, false},  // latin small letter u with ring above
    {0x0170, {'\x55'}, 1, false},  // latin capital letter u with double acute
    {0x0171, {'\x75'}, 1, false},  // latin small letter u with double acute
    {0x0172, {'\x55'}, 1, false},  // latin capital letter u with ogonek
    {0x0173, {'\x75'}, 1, false},  // latin small letter u with ogonek
    {0x0174, {'\x57'}, 1, false},  // latin capital letter w with circumflex
    {0x0175, {'\x77'}, 1, false},  // latin small letter w with circumflex
    {0x0176, {'\x59'}, 1, false},  // latin capital letter y with circumflex
    {0x0177, {'\x79'}, 1, false},  // latin small letter y with circumflex
    {0x0178, {'\x59'}, 1, false},  // latin capital letter y with diaeresis
    {0x0179, {'\x5a'}, 1, false},  // latin capital letter z with acute
    {0x017A, {'\x7a'}, 1, false},  // latin small letter z with acute
    {0x017B, {'\x5a'}, 1, false},  // latin capital letter z with dot above
    {0x017C, {'\x7a'}, 1, false},  // latin small letter z with dot above
    {0x017D, {'\x5a'}, 1, false},  // latin capital letter z with caron
    {0x017E, {'\x7a'}, 1, false},  // latin small letter z with caron
    {0x017F, {'\x73'}, 1, false},  // latin small letter long s
    {0x0180, {'\x62'}, 1, false},  // latin small letter b with stroke
    {0x0181, {'\x42'}, 1, false},  // latin capital letter b with hook
    {0x0182, {'\x42'}, 1, false},  // latin capital letter b with topbar
    {0x0183, {'\x62'}, 1, false},  // latin small letter b with topbar
    {0x0187, {'\x43'}, 1, false},  // latin capital letter c with hook
    {0x0188, {'\x63'}, 1, false},  // latin small letter c with hook
    {0x018A, {'\x44'}, 1, false},  // latin capital letter d with hook
    {0x018B, {'\x44'}, 1, false},  // latin capital letter d with topbar
    {0x018C, {'\x64'}, 1, false},  // latin small letter d with topbar
    {0x018F, {'\x45'}, 1, false},  // latin capital letter schwa
    {0x0191, {'\x46'}, 1, false},  // latin capital letter f with hook
    {0x0192, {'\x9f'}, 1, false},  // latin small letter f with hook
    {0x0193, {'\x47'}, 1, false},  // latin capital letter g with hook
    {0x0197, {'\x49'}, 1, false},  // latin capital letter i with stroke
    {0x0198, {'\x4b'}, 1, false},  // latin capital letter k with hook
    {0x0199, {'\x6b'}, 1, false},  // latin small letter k with hook
    {0x019A, {'\x6c'}, 1, false},  // latin small letter l with bar
    {0x019D, {'\x4e'}, 1, false},  // latin capital letter n with left hook
    {0x019E, {'\x6e'}, 1, false},  // latin small letter n with long right leg
    {0x019F, {'\x4f'}, 1, false},  // latin capital letter o with middle tilde
    {0x01A0, {'\x4f'}, 1, false},  // latin capital letter o with horn
    {0x01A1, {'\x6f'}, 1, false},  // latin small letter o with horn
    {0x01A4, {'\x50'}, 1, false},  // latin capital letter p with hook
    {0x01A5, {'\x70'}, 1, false},  // latin small letter p with hook
    {0x01AB, {'\x74'}, 1, false},  // latin small letter t with palatal hook
    {0x01AC, {'\x54'}, 1, false},  // latin capital letter t with hook
    {0x01AD, {'\x74'}, 1, false},  // latin small letter t with hook
    {0x01AE, {'\x54'}, 1, false},  // latin capital letter t with retroflex hook
    {0x01AF, {'\x55'}, 1, false},  // latin capital letter u with horn
    {0x01B0, {'\x75'}, 1, false},  // latin small letter u with horn
    {0x01B2, {'\x56'}, 1, false},  // latin capital letter v with hook
    {0x01B3, {'\x59'}, 1, false},  // latin capital letter y with hook
    {0x01B4, {'\x79'}, 1, false},  // latin small letter y with hook
    {0x01B5, {'\x5a'}, 1, false},  // latin capital letter z with stroke
    {0x01B6, {'\x7a'}, 1, false},  // latin small letter z with stroke
    {0x01C4, {'\x44', '\x5a'}, 2, false},  // latin capital letter dz with caron
    {0x01C5, {'\x44'}, 1, false},  // latin capital letter d with small letter z with caron
    {0x01C6, {'\x64', '\x7a'}, 2, false},  // latin small letter dz with caron
    {0x01C7, {'\x4c', '\x4a'}, 2, false},  // latin capital letter lj
    {0x01C8, {'\x4c'}, 1, false},  // latin capital letter l with small letter j
    {0x01C9, {'\x6c', '\x6a'}, 2, false},  // latin small letter lj
    {0x01CA, {'\x4e', '\x4a'}, 2, false},  // latin capital letter nj
    {0x01CB, {'\x4e'}, 1, false},  // latin capital letter n with small letter j
    {0x01CC, {'\x6e', '\x6a'}, 2, false},  // latin small letter nj
    {0x01CD, {'\x41'}, 1, false},  // latin capital letter a with caron
    {0x01CE, {'\x61'}, 1, false},  // latin small letter a with caron
    {0x01CF, {'\x49'}, 1, false},  // latin capital letter i with caron
    {0x01D0, {'\x69'}, 1, false},  // latin small letter i with caron
    {0x01D1, {'\x4f'}, 1, false},  // latin capital letter o with caron
    {0x01D2, {'\x6f'}, 1, false},  // latin small letter o with caron
    {0x01D3, {'\x55'}, 1, false},  // latin capital letter u with caron
    {0x01D4, {'\x75'}, 1, false},  // latin small letter u with caron
    {0x01D5, {'\x9a'}, 1, false},  // latin capital letter u with diaeresis and macron
    {0x01D6, {'\x81'}, 1, false},  // latin small letter u with diaeresis and macron
    {0x01D7, {'\x9a'}, 1, false},  // latin capital letter u with diaeresis and acute
    {0x01D8, {'\x81'}, 1, false},  // latin small letter u with diaeresis and acute
    {0x01D9, {'\x9a'}, 1, false},  // latin capital letter u with diaeresis and caron
    {0x01DA, {'\x81'}, 1, false},  // latin small letter u with diaeresis and caron
    {0x01DB, {'\x9a'}, 1, false},  // latin capital letter u with diaeresis and grave
    {0x01DC, {'\x81'}, 1, false},  // latin small letter u with diaeresis and grave
    {0x01DE, {'\x8e'}, 1, false},  // latin capital letter a with diaeresis and macron
    {0x01DF, {'\x84'}, 1, false},  // latin small letter a with diaeresis and macron
    {0x01E0, {'\x41'}, 1, false},  // latin capital letter a with dot above and macron
    {0x01E1, {'\x61'}, 1, false},  // latin small letter a with dot above and macron
    {0x01E2, {'\x92'}, 1, false},  // latin capital letter ae with macron
    {0x01E3, {'\x91'}, 1, false},  // latin small letter ae with macron
    {0x01E4, {'\x47'}, 1, false},  // latin capital letter g with stroke
    {0x01E5, {'\x67'}, 1, false},  // latin small letter g with stroke
    {0x01E6, {'\x47'}, 1, false},  // latin capital letter g with caron
    {0x01E7, {'\x67'}, 1, false},  // latin small letter g with caron
    {0x01E8, {'\x4b'}, 1, false},  // latin capital letter k with caron
    {0x01E9, {'\x6b'}, 1, false},  // latin small letter k with caron
    {0x01EA, {'\x4f'}, 1, false},  // latin capital letter o with ogonek
    {0x01EB, {'\x6f'}, 1, false},  // latin small letter o with ogonek
    {0x01EC, {'\x4f'}, 1, false},  // latin capital letter o with ogonek and macron
    {0x01ED, {'\x6f'}, 1, false},  // latin small letter o with ogonek and macron
    {0x01F0, {'\x6a'}, 1, false},  // latin small letter j with caron
    {0x01F1, {'\x44', '\x5a'}, 2, false},  // latin capital letter dz
    {0x01F2, {'\x44'}, 1, false},  // latin capital letter d with small letter z
    {0x01F3, {'\x64', '\x7a'}, 2, false},  // latin small letter dz
    {0x01F4, {'\x47'}, 1, false},  // latin capital letter g with acute
    {0x01F5, {'\x67'}, 1, false},  // latin small letter g with acute
    {0x01F8, {'\x4e'}, 1, false},  // latin capital letter n with grave
    {0x01F9, {'\x6e'}, 1, false},  // latin small letter n with grave
    {0x01FA, {'\x8f'}, 1, false},  // latin capital letter a with ring above and acute
    {0x01FB, {'\x86'}, 1, false},  // latin small letter a with ring above and acute
    {0x01FC, {'\x92'}, 1, false},  // latin capital letter ae with acute
    {0x01FD, {'\x91'}, 1, false},  // latin small letter ae with acute
    {0x01FE, {'\x4f'}, 1, false},  // latin capital letter o with stroke and acute
    {0x01FF, {'\x6f'}, 1, false},  // latin small letter o with stroke and acute
    {0x0200, {'\x41'}, 1, false},  // latin capital letter a with double grave
    {0x0201, {'\x61'}, 1, false},  // latin small letter a with double grave
    {0x0202, {'\x41'}, 1, false},  // latin capital letter a with inverted breve
    {0x0203, {'\x61'}, 1, false},  // latin small letter a with inverted breve
    {0x0204, {'\x45'}, 1, false},  // latin capital letter e with double grave
    {0x0205, {'\x65'}, 1, false},  // latin small letter e with double grave
    {0x0206, {'\x45'}, 1, false},  // latin capital letter e with inverted breve
    {0x0207, {'\x65'}, 1, false},  // latin small letter e with inverted breve
    {0x0208, {'\x49'}, 1, false},  // latin capital letter i with double grave
    {0x0209, {'\x69'}, 1, false},  // latin small letter i with double grave
    {0x020A, {'\x49'}, 1, false},  // latin capital letter i with inverted breve
    {0x020B, {'\x69'}, 1, false},  // latin small letter i with inverted breve
    {0x020C, {'\x4f'}, 1, false},  // latin capital letter o with double grave
    {0x020D, {'\x6f'}, 1, false},  // latin small letter o with double grave
    {0x020E, {'\x4f'}, 1, false},  // latin capital letter o with inverted breve
    {0x020F, {'\x6f'}, 1, false},  // latin small letter o with inverted breve
    {0x0210, {'\x52'}, 1, false},  // latin capital letter r with double grave
    {0x0211, {'\x72'}, 1, false},  // latin small letter r with double grave
    {0x0212, {'\x52'}, 1, false},  // latin capital letter r with inverted breve
    {0x0213, {'\x72'}, 1, false},  // latin small letter r with inverted breve
    {0x0214, {'\x55'}, 1, false},  // latin capital letter u with double grave
    {0x0215, {'\x75'}, 1, false},  // latin small letter u with double grave
    {0x0216, {'\x55'}, 1, false},  // latin capital letter u with inverted breve
    {0x0217, {'\x75'}, 1, false},  // latin small letter u with inverted breve
    {0x0218, {'\x53'}, 1, false},  // latin capital letter s with comma below
    {0x0219, {'\x73'}, 1, false},  // latin small letter s with comma below
    {0x021A, {'\x54'}, 1, false},  // latin capital letter t with comma below
    {0x021B, {'\x74'}, 1, false},  // latin small letter t with comma below
    {0x021E, {'\x48'}, 1, false},  // latin capital letter h with caron
    {0x021F, {'\x68'}, 1, false},  // latin small letter h with caron
    {0x0220, {'\x4e'}, 1, false},  // latin capital letter n with long right leg
    {0x0221, {'\x64'}, 1, false},  // latin small letter d with curl
    {0x0224, {'\x5a'}, 1, false},  // latin capital letter z with hook
    {0x0225, {'\x7a'}, 1, false},  // latin small letter z with hook
    {0x0226, {'\x41'}, 1, false},  // latin capital letter a with dot above
    {0x0227, {'\x61'}, 1, false},  // latin small letter a with dot above
    {0x0228, {'\x45'}, 1, false},  // latin capital letter e with cedilla
    {0x0229, {'\x65'}, 1, false},  // latin small letter e with cedilla
    {0x022A, {'\x99'}, 1, false},  // latin capital letter o with diaeresis and macron
    {0x022B, {'\x94'}, 1, false},  // latin small letter o with diaeresis and macron
    {0x022C, {'\x4f'}, 1, false},  // latin capital letter o with tilde and macron
    {0x022D, {'\x6f'}, 1, false},  // latin small letter o with tilde and macron
    {0x022E, {'\x4f'}, 1, false},  // latin capital letter o with dot above
    {0x022F, {'\x6f'}, 1, false},  // latin small letter o with dot above
    {0x0230, {'\x4f'}, 1, false},  // latin capital letter o with dot above and macron
    {0x0231, {'\x6f'}, 1, false},  // latin small letter o with dot above and macron
    {0x0232, {'\x59'}, 1, false},  // latin capital letter y with macron
    {0x0233, {'\x79'}, 1, false},  // latin small letter y with macron
    {0x0234, {'\x6c'}, 1, false},  // latin small letter l with curl
    {0x0235, {'\x6e'}, 1, false},  // latin small letter n with curl
    {0x0236, {'\x74'}, 1, false},  // latin small letter t with curl
    {0x0237, {'\x6a'}, 1, false},  // latin small letter dotless j
    {0x023A, {'\x41'}, 1, false},  // latin capital letter a with stroke
    {0x023B, {'\x43'}, 1, false},  // latin capital letter c with stroke
    {0x023C, {'\x63'}, 1, false},  // latin small letter c with stroke
    {0x023D, {'\x4c'}, 1, false},  // latin capital letter l with bar
    {0x023E, {'\x54'}, 1, false},  // latin capital letter t with diagonal stroke
    {0x023F, {'\x73'}, 1, false},  // latin small letter s with swash tail
    {0x0240, {'\x7a'}, 1, false},  // latin small letter z with swash tail
    {0x0243, {'\x42'}, 1, false},  // latin capital letter b with stroke
    {0x0246, {'\x45'}, 1, false},  // latin capital letter e with stroke
    {0x0247, {'\x65'}, 1, false},  // latin small letter e with stroke
    {0x0248, {'\x4a'}, 1, false},  // latin capital letter j with stroke
    {0x0249, {'\x6a'}, 1, false},  // latin small letter j with stroke
    {0x024B, {'\x71'}, 1, false},  // latin small letter q with hook tail
    {0x024C, {'\x52'}, 1, false},  // latin capital letter r with stroke
    {0x024D, {'\x72'}, 1, false},  // latin small letter r with stroke
    {0x024E, {'\x59'}, 1, false},  // latin capital letter y with stroke
    {0x024F, {'\x79'}, 1, false},  // latin small letter y with stroke
    {0x0253, {'\x62'}, 1, false},  // latin small letter b with hook
    {0x0255, {'\x63'}, 1, false},  // latin small letter c with curl
    {0x0256, {'\x64'}, 1, false},  // latin small letter d with tail
    {0x0257, {'\x64'}, 1, false},  // latin small letter d with hook
    {0x0259, {'\x65'}, 1, false},  // latin small letter schwa
    {0x025A, {'\x65'}, 1, false},  // latin small letter schwa with hook
    {0x025F, {'\x6a'}, 1, false},  // latin small letter dotless j with stroke
    {0x0260, {'\x67'}, 1, false},  // latin small letter g with hook
    {0x0266, {'\x68'}, 1, false},  // latin small letter h with hook
    {0x0268, {'\x69'}, 1, false},  // latin small letter i with stroke
    {0x026B, {'\x6c'}, 1, false},  // latin small letter l with middle tilde
    {0x026C, {'\x6c'}, 1, false},  // latin small letter l with belt
    {0x026D, {'\x6c'}, 1, false},  // latin small letter l with retroflex hook
    {0x0271, {'\x6d'}, 1, false},  // latin small letter m with hook
    {0x0272, {'\x6e'}, 1, false},  // latin small letter n with left hook
    {0x0273, {'\x6e'}, 1, false},  // latin small letter n with retroflex hook
    {0x027C, {'\x72'}, 1, false},  // latin small letter r with long leg
    {0x027D, {'\x72'}, 1, false},  // latin small letter r with tail
    {0x027E, {'\x72'}, 1, false},  // latin small letter r with fishhook
    {0x0282, {'\x73'}, 1, false},  // latin small letter s with hook
    {0x0284, {'\x6a'}, 1, false},  // latin small letter dotless j with stroke and hook
    {0x0288, {'\x74'}, 1, false},  // latin small letter t with retroflex hook
    {0x028B, {'\x76'}, 1, false},  // latin small letter v with hook
    {0x0290, {'\x7a'}, 1, false},  // latin small letter z with retroflex hook
    {0x0291, {'\x7a'}, 1, false},  // latin small letter z with curl
    {0x029D, {'\x6a'}, 1, false},  // latin small letter j with crossed-tail
    {0x02A0, {'\x71'}, 1, false},  // latin small letter q with hook
    {0x02B0, {'\x68'}, 1, false},  // modifier letter small h
    {0x02B1, {'\x68'}, 1, false},  // modifier letter small h with hook
    {0x02B2, {'\x6a'}, 1, false},  // modifier letter small j
    {0x02B3, {'\x72'}, 1, false},  // modifier letter small r
    {0x02B7, {'\x77'}, 1, false},  // modifier letter small w
    {0x02B8, {'\x79'}, 1, false},  // modifier letter small y
    {0x02BC, {'\x27'}, 1, false},  // modifier letter apostrophe
    {0x02C6, {'\x5e'}, 1, false},  // modifier letter circumflex accent
    {0x02DC, {'\x7e'}, 1, false},  // small tilde
    {0x02E1, {'\x6c'}, 1, false},  // modifier letter small l
    {0x02E2, {'\x73'}, 1, false},  // modifier letter small s
    {0x02E3, {'\x78'}, 1, false},  // modifier letter small x
    {0x0300, {}, 0, true},  // combining grave accent
    {0x0301, {}, 0, true},  // combining acute accent
    {0x0302, {}, 0, true},  // combining circumflex accent
    {0x0303, {}, 0, true},  // combining tilde
    {0x0304, {}, 0, true},  // combining macron
    {0x0305, {}, 0, true},  // combining overline
    {0x0306, {}, 0, true},  // combining breve
    {0x0307, {}, 0, true},  // combining dot above
    {0x0308, {}, 0, true},  // combining diaeresis
    {0x0309, {}, 0, true},  // combining hook above
    {0x030A, {}, 0, true},  // combining ring above
    {0x030B, {}, 0, true},  // combining double acute accent
    {0x030C, {}, 0, true},  // combining caron
    {0x030D, {}, 0, true},  // combining vertical line above
    {0x030E, {}, 0, true},  // combining double vertical line above
    {0x030F, {}, 0, true},  // combining double grave accent
    {0x0310, {}, 0, true},  // combining candrabindu
    {0x0311, {}, 0, true},  // combining inverted breve
    {0x0312, {}, 0, true},  // combining turned comma above
    {0x0313, {}, 0, true},  // combining comma above
    {0x0314, {}, 0, true},  // combining reversed comma above
    {0x0315, {}, 0, true},  // combining comma above right
    {0x0316, {}, 0, true},  // combining grave accent below
    {0x0317, {}, 0, true},  // combining acute accent below
    {0x0318, {}, 0, true},  // combining left tack below
    {0x0319, {}, 0, true},  // combining right tack below
    {0x031A, {}, 0, true},  // combining left angle above
    {0x031B, {}, 0, true},  // combining horn
    {0x031C, {}, 0, true},  // combining left half ring below
    {0x031D, {}, 0, true},  // combining up tack below
    {0x031E, {}, 0, true},  // combining down tack below
    {0x031F, {}, 0, true},  // combining plus sign below
    {0x0320, {}, 0, true},  // combining minus sign below
    {0x0321, {}, 0, true},  // combining palatalized hook below
    {0x0322, {}, 0, true},  // combining retroflex hook below
    {0x0323, {}, 0, true},  // combining dot below
    {0x0324, {}, 0, true},  // combining diaeresis below
    {0x0325, {}, 0, true},  // combining ring below
    {0x0326, {}, 0, true},  // combining comma below
    {0x0327, {}, 0, true},  // combining cedilla
    {0x0328, {}, 0, true},  // combining ogonek
    {0x0329, {}, 0, true},  // combining vertical line below
    {0x032A, {}, 0, true},  // combining bridge below
    {0x032B, {}, 0, true},  // combining inverted double arch below
    {0x032C, {}, 0, true},  // combining caron below
    {0x032D, {}, 0, true},  // combining circumflex accent below
    {0x032E, {}, 0, true},  // combining breve below
    {0x032F, {}, 0, true},  // combining inverted breve below
    {0x0330, {}, 0, true},  // combining tilde below
    {0x0331, {}, 0, true},  // combining macron below
    {0x0332, {}, 0, true},  // combining low line
    {0x0333, {}, 0, true},  // combining double low line
    {0x0334, {}, 0, true},  // combining tilde overlay
    {0x0335, {}, 0, true},  // combining short stroke overlay
    {0x0336, {}, 0, true},  // combining long stroke overlay
    {0x0337, {}, 0, true},  // combining short solidus overlay
    {0x0338, {}, 0, true},  // combining long solidus overlay
    {0x0339, {}, 0, true},  // combining right half ring below
    {0x033A, {}, 0, true},  // combining inverted bridge below
    {0x033B, {}, 0, true},  // combining square below
    {0x033C, {}, 0, true},  // combining seagull below
    {0x033D, {}, 0, true},  // combining x above
    {0x033E, {}, 0, true},  // combining vertical tilde
    {0x033F, {}, 0, true},  // combining double overline
    {0x0340, {}, 0, true},  // combining grave tone mark
    {0x0341, {}, 0, true},  // combining acute tone mark
    {0x0342, {}, 0, true},  // combining greek perispomeni
    {0x0343, {}, 0, true},  // combining greek koronis
    {0x0344, {}, 0, true},  // combining greek dialytika tonos
    {0x0345, {}, 0, true},  // combining greek ypogegrammeni
    {0x0346, {}, 0, true},  // combining bridge above
    {0x0347, {}, 0, true},  // combining equals sign below
    {0x0348, {}, 0, true},  // combining double vertical line below
    {0x0349, {}, 0, true},  // combining left angle below
    {0x034A, {}, 0, true},  // combining not tilde above
    {0x034B, {}, 0, true},  // combining homothetic above
    {0x034C, {}, 0, true},  // combining almost equal to above
    {0x034D, {}, 0, true},  // combining left right arrow below
    {0x034E, {}, 0, true},  // combining upwards arrow below
    {0x034F, {}, 0, true},  // combining grapheme joiner
    {0x0350, {}, 0, true},  // combining right arrowhead above
    {0x0351, {}, 0, true},  // combining left half ring above
    {0x0352, {}, 0, true},  // combining fermata
    {0x0353, {}, 0, true},  // combining x below
    {0x0354, {}, 0, true},  // combining left arrowhead below
    {0x0355, {}, 0, true},  // combining right arrowhead below
    {0x0356, {}, 0, true},  // combining right arrowhead and up arrowhead below
    {0x0357, {}, 0, true},  // combining right half ring above
    {0x0358, {}, 0, true},  // combining dot above right
    {0x0359, {}, 0, true},  // combining asterisk below
    {0x035A, {}, 0, true},  // combining double ring below
    {0x035B, {}, 0, true},  // combining zigzag above
    {0x035C, {}, 0, true},  // combining double breve below
    {0x035D, {}, 0, true},  // combining double breve
    {0x035E, {}, 0, true},  // combining double macron
    {0x035F, {}, 0, true},  // combining double macron below
    {0x0360, {}, 0, true},  // combining double tilde
    {0x0361, {}, 0, true},  // combining double inverted breve
    {0x0362, {}, 0, true},  // combining double rightwards arrow below
    {0x0363, {}, 0, true},  // combining latin small letter a
    {0x0364, {}, 0, true},  // combining latin small letter e
    {0x0365, {}, 0, true},  // combining latin small letter i
    {0x0366, {}, 0, true},  // combining latin small letter o
    {0x0367, {}, 0, true},  // combining latin small letter u
    {0x0368, {}, 0, true},  // combining latin small letter c
    {0x0369, {}, 0, true},  // combining latin small letter d
    {0x036A, {}, 0, true},  // combining latin small letter h
    {0x036B, {}, 0, true},  // combining latin small letter m
    {0x036C, {}, 0, true},  // combining latin small letter r
    {0x036D, {}, 0, true},  // combining latin small letter t
    {0x036E, {}, 0, true},  // combining latin small letter v
    {0x036F, {}, 0, true},  // combining latin small letter x
    {0x037E, {'\x3b'}, 1, false},  // greek question mark
    {0x0387, {'\xfa'}, 1, false},  // greek ano teleia
    {0x038F, {'\xea'}, 1, false},  // greek capital letter omega with tonos
    {0x0393, {'\xe2'}, 1, false},  // greek capital letter gamma
    {0x0398, {'\xe9'}, 1, false},  // greek capital letter theta
    {0x03A3, {'\xe4'}, 1, false},  // greek capital letter sigma
    {0x03A6, {'\xe8'}, 1, false},  // greek capital letter phi
    {0x03A9, {'\xea'}, 1, false},  // greek capital letter omega
    {0x03AC, {'\xe0'}, 1, false},  // greek small letter alpha with tonos
    {0x03AD, {'\xee'}, 1, false},  // greek small letter epsilon with tonos
    {0x03B1, {'\xe0'}, 1, false},  // greek small letter alpha
    {0x03B4, {'\xeb'}, 1, false},  // greek small letter delta
    {0x03B5, {'\xee'}, 1, false},  // greek small letter epsilon
    {0x03C0, {'\xe3'}, 1, false},  // greek small letter pi
    {0x03C3, {'\xe5'}, 1, false},  // greek small letter sigma
    {0x03C4, {'\xe7'}, 1, false},  // greek small letter tau
    {0x03C6, {'\xed'}, 1, false},  // greek small letter phi
    {0x03D5, {'\xed'}, 1, false},  // greek phi symbol
    {0x03D6, {'\xe3'}, 1, false},  // greek pi symbol
    {0x03F4, {'\xe9'}, 1, false},  // greek capital theta symbol
    {0x03F5, {'\xee'}, 1, false},  // greek lunate epsilon symbol
    {0x03F9, {'\xe4'}, 1, false},  // greek capital lunate sigma symbol
    {0x0483, {}, 0, true},  // combining cyrillic titlo
    {0x0484, {}, 0, true},  // combining cyrillic palatalization
    {0x0485, {}, 0, true},  // combining cyrillic dasia pneumata
    {0x0486, {}, 0, true},  // combining cyrillic psili pneumata
    {0x0487, {}, 0, true},  // combining cyrillic pokrytie
    {0x0488, {}, 0, true},  // combining cyrillic hundred thousands sign
    {0x0489, {}, 0, true},  // combining cyrillic millions sign
    {0x0591, {}, 0, true},  // hebrew accent etnahta
    {0x0592, {}, 0, true},  // hebrew accent segol
    {0x0593, {}, 0, true},  // hebrew accent shalshelet
    {0x0594, {}, 0, true},  // hebrew accent zaqef qatan
    {0x0595, {}, 0, true},  // hebrew accent zaqef gadol
    {0x0596, {}, 0, true},  // hebrew accent tipeha
    {0x0597, {}, 0, true},  // hebrew accent revia
    {0x0598, {}, 0, true},  // hebrew accent zarqa
    {0x0599, {}, 0, true},  // hebrew accent pashta
    {0x059A, {}, 0, true},  // hebrew accent yetiv
    {0x059B, {}, 0, true},  // hebrew accent tevir
    {0x059C, {}, 0, true},  // hebrew accent geresh
    {0x059D, {}, 0, true},  // hebrew accent geresh muqdam
    {0x059E, {}, 0, true},  // hebrew accent gershayim
    {0x059F, {}, 0, true},  // hebrew accent qarney para
    {0x05A0, {}, 0, true},  // hebrew accent telisha gedola
    {0x05A1, {}, 0, true},  // hebrew accent pazer
    {0x05A2, {}, 0, true},  // hebrew accent atnah hafukh
    {0x05A3, {}, 0, true},  // hebrew accent munah
    {0x05A4, {}, 0, true},  // hebrew accent mahapakh
    {0x05A5, {}, 0, true},  // hebrew accent merkha
    {0x05A6, {}, 0, true},  // hebrew accent merkha kefula
    {0x05A7, {}, 0, true},  // hebrew accent darga
    {0x05A8, {}, 0, true},  // hebrew accent qadma
    {0x05A9, {}, 0, true},  // hebrew accent telisha qetana
    {0x05AA, {}, 0, true},  // hebrew accent yerah ben yomo
    {0x05AB, {}, 0, true},  // hebrew accent ole
    {0x05AC, {}, 0, true},  // hebrew accent iluy
    {0x05AD, {}, 0, true},  // hebrew accent dehi
    {0x05AE, {}, 0, true},  // hebrew accent zinor
    {0x05AF, {}, 0, true},  // hebrew mark masora circle
    {0x05B0, {}, 0, true},  // hebrew point sheva
    {0x05B1, {}, 0, true},  // hebrew point hataf segol
    {0x05B2, {}, 0, true},  // hebrew point hataf patah
    {0x05B3, {}, 0, true},  // hebrew point hataf qamats
    {0x05B4, {}, 0, true},  // hebrew point hiriq
    {0x05B5, {}, 0, true},  // hebrew point tsere
    {0x05B6, {}, 0, true},  // hebrew point segol
    {0x05B7, {}, 0, true},  // hebrew point patah
    {0x05B8, {}, 0, true},  // hebrew point qamats
    {0x05B9, {}, 0, true},  // hebrew point holam
    {0x05BA, {}, 0, true},  // hebrew point holam haser for vav
    {0x05BB, {}, 0, true},  // hebrew point qubuts
    {0x05BC, {}, 0, true},  // hebrew point dagesh or mapiq
    {0x05BD, {}, 0, true},  // hebrew point meteg
    {0x05BF, {}, 0, true},  // hebrew point rafe
    {0x05C1, {}, 0, true},  // hebrew point shin dot
    {0x05C2, {}, 0, true},  // hebrew point sin dot
    {0x05C4, {}, 0, true},  // hebrew mark upper dot
    {0x05C5, {}, 0, true},  // hebrew mark lower dot
    {0x05C7, {}, 0, true},  // hebrew point qamats qatan
    {0x0600, {}, 0, false},  // arabic number sign
    {0x0601, {}, 0, false},  // arabic sign sanah
    {0x0602, {}, 0, false},  // arabic footnote marker
    {0x0603, {}, 0, false},  // arabic sign safha
    {0x0604, {}, 0, false},  // arabic sign samvat
    {0x0605, {}, 0, false},  // arabic number mark above
    {0x0610, {}, 0, true},  // arabic sign sallallahou alayhe wassallam
    {0x0611, {}, 0, true},  // arabic sign alayhe assallam
    {0x0612, {}, 0, true},  // arabic sign rahmatullah alayhe
    {0x0613, {}, 0, true},  // arabic sign radi allahou anhu
    {0x0614, {}, 0, true},  // arabic sign takhallus
    {0x0615, {}, 0, true},  // arabic small high tah
    {0x0616, {}, 0, true},  // arabic small high ligature alef with lam with yeh
    {0x0617, {}, 0, true},  // arabic small high zain
    {0x0618, {}, 0, true},  // arabic small fatha
    {0x0619, {}, 0, true},  // arabic small damma
    {0x061A, {}, 0, true},  // arabic small kasra
    {0x061C, {}, 0, false},  // arabic letter mark
    {0x064B, {}, 0, true},  // arabic fathatan
    {0x064C, {}, 0, true},  // arabic dammatan
    {0x064D, {}, 0, true},  // arabic kasratan
    {0x064E, {}, 0, true},  // arabic fatha
    {0x064F, {}, 0, true},  // arabic damma
    {0x0650, {}, 0, true},  // arabic kasra
    {0x0651, {}, 0, true},  // arabic shadda
    {0x0652, {}, 0, true},  // arabic sukun
    {0x0653, {}, 0, true},  // arabic maddah above
    {0x0654, {}, 0, true},  // arabic hamza above
    {0x0655, {}, 0, true},  // arabic hamza below
    {0x0656, {}, 0, true},  // arabic subscript alef
    {0x0657, {}, 0, true},  // arabic inverted damma
    {0x0658, {}, 0, true},  // arabic mark noon ghunna
    {0x0659, {}, 0, true},  // arabic zwarakay
    {0x065A, {}, 0, true},  // arabic vowel sign small v above
    {0x065B, {}, 0, true},  // arabic vowel sign inverted small v above
    {0x065C, {}, 0, true},  // arabic vowel sign dot below
    {0x065D, {}, 0, true},  // arabic reversed damma
    {0x065E, {}, 0, true},  // arabic fatha with two dots
    {0x065F, {}, 0, true},  // arabic wavy hamza below
    {0x0670, {}, 0, true},  // arabic letter superscript alef
    {0x06D6, {}, 0, true},  // arabic small high ligature sad with lam with alef maksura
    {0x06D7, {}, 0, true},  // arabic small high ligature qaf with lam with alef maksura
    {0x06D8, {}, 0, true},  // arabic small high meem initial form
    {0x06D9, {}, 0, true},  // arabic small high lam alef
    {0x06DA, {}, 0, true},  // arabic small high jeem
    {0x06DB, {}, 0, true},  // arabic small high three dots
    {0x06DC, {}, 0, true},  // arabic small high seen
    {0x06DD, {}, 0, false},  // arabic end of ayah
    {0x06DF, {}, 0, true},  // arabic small high rounded zero
    {0x06E0, {}, 0, true},  // arabic small high upright rectangular zero
    {0x06E1, {}, 0, true},  // arabic small high dotless head of khah
    {0x06E2, {}, 0, true},  // arabic small high meem isolated form
    {0x06E3, {}, 0, true},  // arabic small low seen
    {0x06E4, {}, 0, true},  // arabic small high madda
    {0x06E7, {}, 0, true},  // arabic small high yeh
    {0x06E8, {}, 0, true},  // arabic small high noon
    {0x06EA, {}, 0, true},  // arabic empty centre low stop
    {0x06EB, {}, 0, true},  // arabic empty centre high stop
    {0x06EC, {}, 0, true},  // arabic rounded high stop with filled centre
    {0x06ED, {}, 0, true},  // arabic small low meem
    {0x070F, {}, 0, false},  // syriac abbreviation mark
    {0x0711, {}, 0, true},  // syriac letter superscript alaph
    {0x0730, {}, 0, true},  // syriac pthaha above
    {0x0731, {}, 0, true},  // syriac pthaha below
    {0x0732, {}, 0, true},  // syriac pthaha dotted
    {0x0733, {}, 0, true},  // syriac zqapha above
    {0x0734, {}, 0, true},  // syriac zqapha below
    {0x0735, {}, 0, true},  // syriac zqapha dotted
    {0x0736, {}, 0, true},  // syriac rbasa above
    {0x0737, {}, 0, true},  // syriac rbasa below
    {0x0738, {}, 0, true},  // syriac dotted zlama horizontal
    {0x0739, {}, 0, true},  // syriac dotted zlama angular
    {0x073A, {}, 0, true},  // syriac hbasa above
    {0x073B, {}, 0, true},  // syriac hbasa below
    {0x073C, {}, 0, true},  // syriac hbasa-esasa dotted
    {0x073D, {}, 0, true},  // syriac esasa above
    {0x073E, {}, 0, true},  // syriac esasa below
    {0x073F, {}, 0, true},  // syriac rwaha
    {0x0740, {}, 0, true},  // syriac feminine dot
    {0x0741, {}, 0, true},  // syriac qushshaya
    {0x0742, {}, 0, true},  // syriac rukkakha
    {0x0743, {}, 0, true},  // syriac two vertical dots above
    {0x0744, {}, 0, true},  // syriac two vertical dots below
    {0x0745, {}, 0, true},  // syriac three dots above
    {0x0746, {}, 0, true},  // syriac three dots below
    {0x0747, {}, 0, true},  // syriac oblique line above
    {0x0748, {}, 0, true},  // syriac oblique line below
    {0x0749, {}, 0, true},  // syriac music
    {0x074A, {}, 0, true},  // syriac barrekh
    {0x07A6, {}, 0, true},  // thaana abafili
    {0x07A7, {}, 0, true},  // thaana aabaafili
    {0x07A8, {}, 0, true},  // thaana ibifili
    {0x07A9, {}, 0, true},  // thaana eebeefili
    {0x07AA, {}, 0, true},  // thaana ubufili
    {0x07AB, {}, 0, true},  // thaana ooboofili
    {0x07AC, {}, 0, true},  // thaana ebefili
    {0x07AD, {}, 0, true},  // thaana eybeyfili
    {0x07AE, {}, 0, true},  // thaana obofili
    {0x07AF, {}, 0, true},  // thaana oaboafili
    {0x07B0, {}, 0, true},  // thaana sukun
    {0x07EB, {}, 0, true},  // nko combining short high tone
    {0x07EC, {}, 0, true},  // nko combining short low tone
    {0x07ED, {}, 0, true},  // nko combining short rising tone
    {0x07EE, {}, 0, true},  // nko combining long descending tone
    {0x07EF, {}, 0, true},  // nko combining long high tone
    {0x07F0, {}, 0, true},  // nko combining long low tone
    {0x07F1, {}, 0, true},  // nko combining long rising tone
    {0x07F2, {}, 0, true},  // nko combining nasalization mark
    {0x07F3, {}, 0, true},  // nko combining double dot above
    {0x07FD, {}, 0, true},  // nko dantayalan
    {0x0816, {}, 0, true},  // samaritan mark in
    {0x0817, {}, 0, true},  // samaritan mark in-alaf
    {0x0818, {}, 0, true},  // samaritan mark occlusion
    {0x0819, {}, 0, true},  // samaritan mark dagesh
    {0x081B, {}, 0, true},  // samaritan mark epenthetic yut
    {0x081C, {}, 0, true},  // samaritan vowel sign long e
    {0x081D, {}, 0, true},  // samaritan vowel sign e
    {0x081E, {}, 0, true},  // samaritan vowel sign overlong aa
    {0x081F, {}, 0, true},  // samaritan vowel sign long aa
    {0x0820, {}, 0, true},  // samaritan vowel sign aa
    {0x0821, {}, 0, true},  // samaritan vowel sign overlong a
    {0x0822, {}, 0, true},  // samaritan vowel sign long a
    {0x0823, {}, 0, true},  // samaritan vowel sign a
    {0x0825, {}, 0, true},  // samaritan vowel sign short a
    {0x0826, {}, 0, true},  // samaritan vowel sign long u
    {0x0827, {}, 0, true},  // samaritan vowel sign u
    {0x0829, {}, 0, true},  // samaritan vowel sign long i
    {0x082A, {}, 0, true},  // samaritan vowel sign i
    {0x082B, {}, 0, true},  // samaritan vowel sign o
    {0x082C, {}, 0, true},  // samaritan vowel sign sukun
    {0x082D, {}, 0, true},  // samaritan mark nequdaa
    {0x0859, {}, 0, true},  // mandaic affrication mark
    {0x085A, {}, 0, true},  // mandaic vocalization mark
    {0x085B, {}, 0, true},  // mandaic gemination mark
    {0x0890, {}, 0, false},  // arabic pound mark above
    {0x0891, {}, 0, false},  // arabic piastre mark above
    {0x0898, {}, 0, true},  // arabic small high word al-juz
    {0x0899, {}, 0, true},  // arabic small low word ishmaam
    {0x089A, {}, 0, true},  // arabic small low word imaala
    {0x089B, {}, 0, true},  // arabic small low word tasheel
    {0x089C, {}, 0, true},  // arabic madda waajib
    {0x089D, {}, 0, true},  // arabic superscript alef mokhassas
    {0x089E, {}, 0, true},  // arabic doubled madda
    {0x089F, {}, 0, true},  // arabic half madda over madda
    {0x08CA, {}, 0, true},  // arabic small high farsi yeh
    {0x08CB, {}, 0, true},  // arabic small high yeh barree with two dots below
    {0x08CC, {}, 0, true},  // arabic small high word sah
    {0x08CD, {}, 0, true},  // arabic small high zah
    {0x08CE, {}, 0, true},  // arabic large round dot above
    {0x08CF, {}, 0, true},  // arabic large round dot below
    {0x08D0, {}, 0, true},  // arabic sukun below
    {0x08D1, {}, 0, true},  // arabic large circle below
    {0x08D2, {}, 0, true},  // arabic large round dot inside circle below
    {0x08D3, {}, 0, true},  // arabic small low waw
    {0x08D4, {}, 0, true},  // arabic small high word ar-rub
    {0x08D5, {}, 0, true},  // arabic small high sad
    {0x08D6, {}, 0, true},  // arabic small high ain
    {0x08D7, {}, 0, true},  // arabic small high qaf
    {0x08D8, {}, 0, true},  // arabic small high noon with kasra
    {0x08D9, {}, 0, true},  // arabic small low noon with kasra
    {0x08DA, {}, 0, true},  // arabic small high word ath-thalatha
    {0x08DB, {}, 0, true},  // arabic small high word as-sajda
    {0x08DC, {}, 0, true},  // arabic small high word an-nisf
    {0x08DD, {}, 0, true},  // arabic small high word sakta
    {0x08DE, {}, 0, true},  // arabic small high word qif
    {0x08DF, {}, 0, true},  // arabic small high word waqfa
    {0x08E0, {}, 0, true},  // arabic small high footnote marker
    {0x08E1, {}, 0, true},  // arabic small high sign safha
    {0x08E2, {}, 0, false},  // arabic disputed end of ayah
    {0x08E3, {}, 0, true},  // arabic turned damma below
    {0x08E4, {}, 0, true},  // arabic curly fatha
    {0x08E5, {}, 0, true},  // arabic curly damma
    {0x08E6, {}, 0, true},  // arabic curly kasra
    {0x08E7, {}, 0, true},  // arabic curly fathatan
    {0x08E8, {}, 0, true},  // arabic curly dammatan
    {0x08E9, {}, 0, true},  // arabic curly kasratan
    {0x08EA, {}, 0, true},  // arabic tone one dot above
    {0x08EB, {}, 0, true},  // arabic tone two dots above
    {0x08EC, {}, 0, true},  // arabic tone loop above
    {0x08ED, {}, 0, true},  // arabic tone one dot below
    {0x08EE, {}, 0, true},  // arabic tone two dots below
    {0x08EF, {}, 0, true},  // arabic tone loop below
    {0x08F0, {}, 0, true},  // arabic open fathatan
    {0x08F1, {}, 0, true},  // arabic open dammatan
    {0x08F2, {}, 0, true},  // arabic open kasratan
    {0x08F3, {}, 0, true},  // arabic small high waw
    {0x08F4, {}, 0, true},  // arabic fatha with ring
    {0x08F5, {}, 0, true},  // arabic fatha with dot above
    {0x08F6, {}, 0, true},  // arabic kasra with dot below
    {0x08F7, {}, 0, true},  // arabic left arrowhead above
    {0x08F8, {}, 0, true},  // arabic right arrowhead above
    {0x08F9, {}, 0, true},  // arabic left arrowhead below
    {0x08FA, {}, 0, true},  // arabic right arrowhead below
    {0x08FB, {}, 0, true},  // arabic double right arrowhead above
    {0x08FC, {}, 0, true},  // arabic double right arrowhead above with dot
    {0x08FD, {}, 0, true},  // arabic right arrowhead above with dot
    {0x08FE, {}, 0, true},  // arabic damma with dot
    {0x08FF, {}, 0, true},  // arabic mark sideways noon ghunna
    {0x0900, {}, 0, true},  // devanagari sign inverted candrabindu
    {0x0901, {}, 0, true},  // devanagari sign candrabindu
    {0x0902, {}, 0, true},  // devanagari sign anusvara
    {0x093A, {}, 0, true},  // devanagari vowel sign oe
    {0x093C, {}, 0, true},  // devanagari sign nukta
    {0x0941, {}, 0, true},  // devanagari vowel sign u
    {0x0942, {}, 0, true},  // devanagari vowel sign uu
    {0x0943, {}, 0, true},  // devanagari vowel sign vocalic r
    {0x0944, {}, 0, true},  // devanagari vowel sign vocalic rr
    {0x0945, {}, 0, true},  // devanagari vowel sign candra e
    {0x0946, {}, 0, true},  // devanagari vowel sign short e
    {0x0947, {}, 0, true},  // devanagari vowel sign e
    {0x0948, {}, 0, true},  // devanagari vowel sign ai
    {0x094D, {}, 0, true},  // devanagari sign virama
    {0x0951, {}, 0, true},  // devanagari stress sign udatta
    {0x0952, {}, 0, true},  // devanagari stress sign anudatta
    {0x0953, {}, 0, true},  // devanagari grave accent
    {0x0954, {}, 0, true},  // devanagari acute accent
    {0x0955, {}, 0, true},  // devanagari vowel sign candra long e
    {0x0956, {}, 0, true},  // devanagari vowel sign ue
    {0x0957, {}, 0, true},  // devanagari vowel sign uue
    {0x0962, {}, 0, true},  // devanagari vowel sign vocalic l
    {0x0963, {}, 0, true},  // devanagari vowel sign vocalic ll
    {0x0981, {}, 0, true},  // bengali sign candrabindu
    {0x09BC, {}, 0, true},  // bengali sign nukta
    {0x09C1, {}, 0, true},  // bengali vowel sign u
    {0x09C2, {}, 0, true},  // bengali vowel sign uu
    {0x09C3, {}, 0, true},  // bengali vowel sign vocalic r
    {0x09C4, {}, 0, true},  // bengali vowel sign vocalic rr
    {0x09CD, {}, 0, true},  // bengali sign virama
    {0x09E2, {}, 0, true},  // bengali vowel sign vocalic l
    {0x09E3, {}, 0, true},  // bengali vowel sign vocalic ll
    {0x09FE, {}, 0, true},  // bengali sandhi mark
    {0x0A01, {}, 0, true},  // gurmukhi sign adak bindi
    {0x0A02, {}, 0, true},  // gurmukhi sign bindi
    {0x0A3C, {}, 0, true},  // gurmukhi sign nukta
    {0x0A41, {}, 0, true},  // gurmukhi vowel sign u
    {0x0A42, {}, 0, true},  // gurmukhi vowel sign uu
    {0x0A47, {}, 0, true},  // gurmukhi vowel sign ee
    {0x0A48, {}, 0, true},  // gurmukhi vowel sign ai
    {0x0A4B, {}, 0, true},  // gurmukhi vowel sign oo
    {0x0A4C, {}, 0, true},  // gurmukhi vowel sign au
    {0x0A4D, {}, 0, true},  // gurmukhi sign virama
    {0x0A51, {}, 0, true},  // gurmukhi sign udaat
    {0x0A70, {}, 0, true},  // gurmukhi tippi
    {0x0A71, {}, 0, true},  // gurmukhi addak
    {0x0A75, {}, 0, true},  // gurmukhi sign yakash
    {0x0A81, {}, 0, true},  // gujarati sign candrabindu
    {0x0A82, {}, 0, true},  // gujarati sign anusvara
    {0x0ABC, {}, 0, true},  // gujarati sign nukta
    {0x0AC1, {}, 0, true},  // gujarati vowel sign u
    {0x0AC2, {}, 0, true},  // gujarati vowel sign uu
    {0x0AC3, {}, 0, true},  // gujarati vowel sign vocalic r
    {0x0AC4, {}, 0, true},  // gujarati vowel sign vocalic rr
    {0x0AC5, {}, 0, true},  // gujarati vowel sign candra e
    {0x0AC7, {}, 0, true},  // gujarati vowel sign e
    {0x0AC8, {}, 0, true},  // gujarati vowel sign ai
    {0x0ACD, {}, 0, true},  // gujarati sign virama
    {0x0AE2, {}, 0, true},  // gujarati vowel sign vocalic l
    {0x0AE3, {}, 0, true},  // gujarati vowel sign vocalic ll
    {0x0AFA, {}, 0, true},  // gujarati sign sukun
    {0x0AFB, {}, 0, true},  // gujarati sign shadda
    {0x0AFC, {}, 0, true},  // gujarati sign maddah
    {0x0AFD, {}, 0, true},  // gujarati sign three-dot nukta above
    {0x0AFE, {}, 0, true},  // gujarati sign circle nukta above
    {0x0AFF, {}, 0, true},  // gujarati sign two-circle nukta above
    {0x0B01, {}, 0, true},  // oriya sign candrabindu
    {0x0B3C, {}, 0, true},  // oriya sign nukta
    {0x0B3F, {}, 0, true},  // oriya vowel sign i
    {0x0B41, {}, 0, true},  // oriya vowel sign u
    {0x0B42, {}, 0, true},  // oriya vowel sign uu
    {0x0B43, {}, 0, true},  // oriya vowel sign vocalic r
    {0x0B44, {}, 0, true},  // oriya vowel sign vocalic rr
    {0x0B4D, {}, 0, true},  // oriya sign virama
    {0x0B55, {}, 0, true},  // oriya sign overline
    {0x0B56, {}, 0, true},  // oriya ai length mark
    {0x0B62, {}, 0, true},  // oriya vowel sign vocalic l
    {0x0B63, {}, 0, true},  // oriya vowel sign vocalic ll
    {0x0B82, {}, 0, true},  // tamil sign anusvara
    {0x0BC0, {}, 0, true},  // tamil vowel sign ii
    {0x0BCD, {}, 0, true},  // tamil sign virama
    {0x0C00, {}, 0, true},  // telugu sign combining candrabindu above
    {0x0C04, {}, 0, true},  // telugu sign combining anusvara above
    {0x0C3C, {}, 0, true},  // telugu sign nukta
    {0x0C3E, {}, 0, true},  // telugu vowel sign aa
    {0x0C3F, {}, 0, true},  // telugu vowel sign i
    {0x0C40, {}, 0, true},  // telugu vowel sign ii
    {0x0C46, {}, 0, true},  // telugu vowel sign e
    {0x0C47, {}, 0, true},  // telugu vowel sign ee
    {0x0C48, {}, 0, true},  // telugu vowel sign ai
    {0x0C4A, {}, 0, true},  // telugu vowel sign o
    {0x0C4B, {}, 0, true},  // telugu vowel sign oo
    {0x0C4C, {}, 0, true},  // telugu vowel sign au
    {0x0C4D, {}, 0, true},  // telugu sign virama
    {0x0C55, {}, 0, true},  // telugu length mark
    {0x0C56, {}, 0, true},  // telugu ai length mark
    {0x0C62, {}, 0, true},  // telugu vowel sign vocalic l
    {0x0C63, {}, 0, true},  // telugu vowel sign vocalic ll
    {0x0C81, {}, 0, true},  // kannada sign candrabindu
    {0x0CBC, {}, 0, true},  // kannada sign nukta
    {0x0CBF, {}, 0, true},  // kannada vowel sign i
    {0x0CC6, {}, 0, true},  // kannada vowel sign e
    {0x0CCC, {}, 0, true},  // kannada vowel sign au
    {0x0CCD, {}, 0, true},  // kannada sign virama
    {0x0CE2, {}, 0, true},  // kannada vowel sign vocalic l
    {0x0CE3, {}, 0, true},  // kannada vowel sign vocalic ll
    {0x0D00, {}, 0, true},  // malayalam sign combining anusvara above
    {0x0D01, {}, 0, true},  // malayalam sign candrabindu
    {0x0D3B, {}, 0, true},  // malayalam sign vertical bar virama
    {0x0D3C, {}, 0, true},  // malayalam sign circular virama
    {0x0D41, {}, 0, true},  // malayalam vowel sign u
    {0x0D42, {}, 0, true},  // malayalam vowel sign uu
    {0x0D43, {}, 0, true},  // malayalam vowel sign vocalic r
    {0x0D44, {}, 0, true},  // malayalam vowel sign vocalic rr
    {0x0D4D, {}, 0, true},  // malayalam sign virama
    {0x0D62, {}, 0, true},  // malayalam vowel sign vocalic l
    {0x0D63, {}, 0, true},  // malayalam vowel sign vocalic ll
    {0x0D81, {}, 0, true},  // sinhala sign candrabindu
    {0x0DCA, {}, 0, true},  // sinhala sign al-lakuna
    {0x0DD2, {}, 0, true},  // sinhala vowel sign ketti is-pilla
    {0x0DD3, {}, 0, true},  // sinhala vowel sign diga is-pilla
    {0x0DD4, {}, 0, true},  // sinhala vowel sign ketti paa-pilla
    {0x0DD6, {}, 0, true},  // sinhala vowel sign diga paa-pilla
    {0x0E31, {}, 0, true},  // thai character mai han-akat
    {0x0E34, {}, 0, true},  // thai character sara i
    {0x0E35, {}, 0, true},  // thai character sara ii
    {0x0E36, {}, 0, true},  // thai character sara ue
    {0x0E37, {}, 0, true},  // thai character sara uee
    {0x0E38, {}, 0, true},  // thai character sara u
    {0x0E39, {}, 0, true},  // thai character sara uu
    {0x0E3A, {}, 0, true},  // thai character phinthu
    {0x0E47, {}, 0, true},  // thai character maitaikhu
    {0x0E48, {}, 0, true},  // thai character mai ek
    {0x0E49, {}, 0, true},  // thai character mai tho
    {0x0E4A, {}, 0, true},  // thai character mai tri
    {0x0E4B, {}, 0, true},  // thai character mai chattawa
    {0x0E4C, {}, 0, true},  // thai character thanthakhat
    {0x0E4D, {}, 0, true},  // thai character nikhahit
    {0x0E4E, {}, 0, true},  // thai character yamakkan
    {0x0EB1, {}, 0, true},  // lao vowel sign mai kan
    {0x0EB4, {}, 0, true},  // lao vowel sign i
    {0x0EB5, {}, 0, true},  // lao vowel sign ii
    {0x0EB6, {}, 0, true},  // lao vowel sign y
    {0x0EB7, {}, 0, true},  // lao vowel sign yy
    {0x0EB8, {}, 0, true},  // lao vowel sign u
    {0x0EB9, {}, 0, true},  // lao vowel sign uu
    {0x0EBA, {}, 0, true},  // lao sign pali virama
    {0x0EBB, {}, 0, true},  // lao vowel sign mai kon
    {0x0EBC, {}, 0, true},  // lao semivowel sign lo
    {0x0EC8, {}, 0, true},  // lao tone mai ek
    {0x0EC9, {}, 0, true},  // lao tone mai tho
    {0x0ECA, {}, 0, true},  // lao tone mai ti
    {0x0ECB, {}, 0, true},  // lao tone mai catawa
    {0x0ECC, {}, 0, true},  // lao cancellation mark
    {0x0ECD, {}, 0, true},  // lao niggahita
    {0x0F18, {}, 0, true},  // tibetan astrological sign -khyud pa
    {0x0F19, {}, 0, true},  // tibetan astrological sign sdong tshugs
    {0x0F35, {}, 0, true},  // tibetan mark ngas bzung nyi zla
    {0x0F37, {}, 0, true},  // tibetan mark ngas bzung sgor rtags
    {0x0F39, {}, 0, true},  // tibetan mark tsa -phru
    {0x0F71, {}, 0, true},  // tibetan vowel sign aa
    {0x0F72, {}, 0, true},  // tibetan vowel sign i
    {0x0F73, {}, 0, true},  // tibetan vowel sign ii
    {0x0F74, {}, 0, true},  // tibetan vowel sign u
    {0x0F75, {}, 0, true},  // tibetan vowel sign uu
    {0x0F76, {}, 0, true},  // tibetan vowel sign vocalic r
    {0x0F77, {}, 0, true},  // tibetan vowel sign vocalic rr
    {0x0F78, {}, 0, true},  // tibetan vowel sign vocalic l
    {0x0F79, {}, 0, true},  // tibetan vowel sign vocalic ll
    {0x0F7A, {}, 0, true},  // tibetan vowel sign e
    {0x0F7B, {}, 0, true},  // tibetan vowel sign ee
    {0x0F7C, {}, 0, true},  // tibetan vowel sign o
    {0x0F7D, {}, 0, true},  // tibetan vowel sign oo
    {0x0F7E, {}, 0, true},  // tibetan sign rjes su nga ro
    {0x0F80, {}, 0, true},  // tibetan vowel sign reversed i
    {0x0F81, {}, 0, true},  // tibetan vowel sign reversed ii
    {0x0F82, {}, 0, true},  // tibetan sign nyi zla naa da
    {0x0F83, {}, 0, true},  // tibetan sign sna ldan
    {0x0F84, {}, 0, true},  // tibetan mark halanta
    {0x0F86, {}, 0, true},  // tibetan sign lci rtags
    {0x0F87, {}, 0, true},  // tibetan sign yang rtags
    {0x0F8D, {}, 0, true},  // tibetan subjoined sign lce tsa can
    {0x0F8E, {}, 0, true},  // tibetan subjoined sign mchu can
    {0x0F8F, {}, 0, true},  // tibetan subjoined sign inverted mchu can
    {0x0F90, {}, 0, true},  // tibetan subjoined letter ka
    {0x0F91, {}, 0, true},  // tibetan subjoined letter kha
    {0x0F92, {}, 0, true},  // tibetan subjoined letter ga
    {0x0F93, {}, 0, true},  // tibetan subjoined letter gha
    {0x0F94, {}, 0, true},  // tibetan subjoined letter nga
    {0x0F95, {}, 0, true},  // tibetan subjoined letter ca
    {0x0F96, {}, 0, true},  // tibetan subjoined letter cha
    {0x0F97, {}, 0, true},  // tibetan subjoined letter ja
    {0x0F99, {}, 0, true},  // tibetan subjoined letter nya
    {0x0F9A, {}, 0, true},  // tibetan subjoined letter tta
    {0x0F9B, {}, 0, true},  // tibetan subjoined letter ttha
    {0x0F9C, {}, 0, true},  // tibetan subjoined letter dda
    {0x0F9D, {}, 0, true},  // tibetan subjoined letter ddha
    {0x0F9E, {}, 0, true},  // tibetan subjoined letter nna
    {0x0F9F, {}, 0, true},  // tibetan subjoined letter ta
    {0x0FA0, {}, 0, true},  // tibetan subjoined letter tha
    {0x0FA1, {}, 0, true},  // tibetan subjoined letter da
    {0x0FA2, {}, 0, true},  // tibetan subjoined letter dha
    {0x0FA3, {}, 0, true},  // tibetan subjoined letter na
    {0x0FA4, {}, 0, true},  // tibetan subjoined letter pa
    {0x0FA5, {}, 0, true},  // tibetan subjoined letter pha
    {0x0FA6, {}, 0, true},  // tibetan subjoined letter ba
    {0x0FA7, {}, 0, true},  // tibetan subjoined letter bha
    {0x0FA8, {}, 0, true},  // tibetan subjoined letter ma
    {0x0FA9, {}, 0, true},  // tibetan subjoined letter tsa
    {0x0FAA, {}, 0, true},  // tibetan subjoined letter tsha
    {0x0FAB, {}, 0, true},  // tibetan subjoined letter dza
    {0x0FAC, {}, 0, true},  // tibetan subjoined letter dzha
    {0x0FAD, {}, 0, true},  // tibetan subjoined letter wa
    {0x0FAE, {}, 0, true},  // tibetan subjoined letter zha
    {0x0FAF, {}, 0, true},  // tibetan subjoined letter za
    {0x0FB0, {}, 0, true},  // tibetan subjoined letter -a
    {0x0FB1, {}, 0, true},  // tibetan subjoined letter ya
    {0x0FB2, {}, 0, true},  // tibetan subjoined letter ra
    {0x0FB3, {}, 0, true},  // tibetan subjoined letter la
    {0x0FB4, {}, 0, true},  // tibetan subjoined letter sha
    {0x0FB5, {}, 0, true},  // tibetan subjoined letter ssa
    {0x0FB6, {}, 0, true},  // tibetan subjoined letter sa
    {0x0FB7, {}, 0, true},  // tibetan subjoined letter ha
    {0x0FB8, {}, 0, true},  // tibetan subjoined letter a
    {0x0FB9, {}, 0, true},  // tibetan subjoined letter kssa
    {0x0FBA, {}, 0, true},  // tibetan subjoined letter fixed-form wa
    {0x0FBB, {}, 0, true},  // tibetan subjoined letter fixed-form ya
    {0x0FBC, {}, 0, true},  // tibetan subjoined letter fixed-form ra
    {0x0FC6, {}, 0, true},  // tibetan symbol padma gdan
    {0x102D, {}, 0, true},  // myanmar vowel sign i
    {0x102E, {}, 0, true},  // myanmar vowel sign ii
    {0x102F, {}, 0, true},  // myanmar vowel sign u
    {0x1030, {}, 0, true},  // myanmar vowel sign uu
    {0x1032, {}, 0, true},  // myanmar vowel sign ai
    {0x1033, {}, 0, true},  // myanmar vowel sign mon ii
    {0x1034, {}, 0, true},  // myanmar vowel sign mon o
    {0x1035, {}, 0, true},  // myanmar vowel sign e above
    {0x1036, {}, 0, true},  // myanmar sign anusvara
    {0x1037, {}, 0, true},  // myanmar sign dot below
    {0x1039, {}, 0, true},  // myanmar sign virama
    {0x103A, {}, 0, true},  // myanmar sign asat
    {0x103D, {}, 0, true},  // myanmar consonant sign medial wa
    {0x103E, {}, 0, true},  // myanmar consonant sign medial ha
    {0x1058, {}, 0, true},  // myanmar vowel sign vocalic l
    {0x1059, {}, 0, true},  // myanmar vowel sign vocalic ll
    {0x105E, {}, 0, true},  // myanmar consonant sign mon medial na
    {0x105F, {}, 0, true},  // myanmar consonant sign mon medial ma
    {0x1060, {}, 0, true},  // myanmar consonant sign mon medial la
    {0x1071, {}, 0, true},  // myanmar vowel sign geba karen i
    {0x1072, {}, 0, true},  // myanmar vowel sign kayah oe
    {0x1073, {}, 0, true},  // myanmar vowel sign kayah u
    {0x1074, {}, 0, true},  // myanmar vowel sign kayah ee
    {0x1082, {}, 0, true},  // myanmar consonant sign shan medial wa
    {0x1085, {}, 0, true},  // myanmar vowel sign shan e above
    {0x1086, {}, 0, true},  // myanmar vowel sign shan final y
    {0x108D, {}, 0, true},  // myanmar sign shan council emphatic tone
    {0x109D, {}, 0, true},  // myanmar vowel sign aiton ai
    {0x135D, {}, 0, true},  // ethiopic combining gemination and vowel length mark
    {0x135E, {}, 0, true},  // ethiopic combining vowel length mark
    {0x135F, {}, 0, true},  // ethiopic combining gemination mark
    {0x1680, {'\x20'}, 1, false},  // ogham space mark
    {0x1712, {}, 0, true},  // tagalog vowel sign i
    {0x1713, {}, 0, true},  // tagalog vowel sign u
    {0x1714, {}, 0, true},  // tagalog sign virama
    {0x1732, {}, 0, true},  // hanunoo vowel sign i
    {0x1733, {}, 0, true},  // hanunoo vowel sign u
    {0x1752, {}, 0, true},  // buhid vowel sign i
    {0x1753, {}, 0, true},  // buhid vowel sign u
    {0x1772, {}, 0, true},  // tagbanwa vowel sign i
    {0x1773, {}, 0, true},  // tagbanwa vowel sign u
    {0x17B4, {}, 0, true},  // khmer vowel inherent aq
    {0x17B5, {}, 0, true},  // khmer vowel inherent aa
    {0x17B7, {}, 0, true},  // khmer vowel sign i
    {0x17B8, {}, 0, true},  // khmer vowel sign ii
    {0x17B9, {}, 0, true},  // khmer vowel sign y
    {0x17BA, {}, 0, true},  // khmer vowel sign yy
    {0x17BB, {}, 0, true},  // khmer vowel sign u
    {0x17BC, {}, 0, true},  // khmer vowel sign uu
    {0x17BD, {}, 0, true},  // khmer vowel sign ua
    {0x17C6, {}, 0, true},  // khmer sign nikahit
    {0x17C9, {}, 0, true},  // khmer sign muusikatoan
    {0x17CA, {}, 0, true},  // khmer sign triisap
    {0x17CB, {}, 0, true},  // khmer sign bantoc
    {0x17CC, {}, 0, true},  // khmer sign robat
    {0x17CD, {}, 0, true},  // khmer sign toandakhiat
    {0x17CE, {}, 0, true},  // khmer sign kakabat
    {0x17CF, {}, 0, true},  // khmer sign ahsda
    {0x17D0, {}, 0, true},  // khmer sign samyok sannya
    {0x17D1, {}, 0, true},  // khmer sign viriam
    {0x17D2, {}, 0, true},  // khmer sign coeng
    {0x17D3, {}, 0, true},  // khmer sign bathamasat
    {0x17DD, {}, 0, true},  // khmer sign atthacan
    {0x180B, {}, 0, true},  // mongolian free variation selector one
    {0x180C, {}, 0, true},  // mongolian free variation selector two
    {0x180D, {}, 0, true},  // mongolian free variation selector three
    {0x180E, {}, 0, false},  // mongolian vowel separator
    {0x180F, {}, 0, true},  // mongolian free variation selector four
    {0x1885, {}, 0, true},  // mongolian letter ali gali baluda
    {0x1886, {}, 0, true},  // mongolian letter ali gali three baluda
    {0x18A9, {}, 0, true},  // mongolian letter ali gali dagalga
    {0x1920, {}, 0, true},  // limbu vowel sign a
    {0x1921, {}, 0, true},  // limbu vowel sign i
    {0x1922, {}, 0, true},  // limbu vowel sign u
    {0x1927, {}, 0, true},  // limbu vowel sign e
    {0x1928, {}, 0, true},  // limbu vowel sign o
    {0x1932, {}, 0, true},  // limbu small letter anusvara
    {0x1939, {}, 0, true},  // limbu sign mukphreng
    {0x193A, {}, 0, true},  // limbu sign kemphreng
    {0x193B, {}, 0, true},  // limbu sign sa-i
    {0x1A17, {}, 0, true},  // buginese vowel sign i
    {0x1A18, {}, 0, true},  // buginese vowel sign u
    {0x1A1B, {}, 0, true},  // buginese vowel sign ae
    {0x1A56, {}, 0, true},  // tai tham consonant sign medial la
    {0x1A58, {}, 0, true},  // tai tham sign mai kang lai
    {0x1A59, {}, 0, true},  // tai tham consonant sign final nga
    {0x1A5A, {}, 0, true},  // tai tham consonant sign low pa
    {0x1A5B, {}, 0, true},  // tai tham consonant sign high ratha or low pa
    {0x1A5C, {}, 0, true},  // tai tham consonant sign ma
    {0x1A5D, {}, 0, true},  // tai tham consonant sign ba
    {0x1A5E, {}, 0, true},  // tai tham consonant sign sa
    {0x1A60, {}, 0, true},  // tai tham sign sakot
    {0x1A62, {}, 0, true},  // tai tham vowel sign mai sat
    {0x1A65, {}, 0, true},  // tai tham vowel sign i
    {0x1A66, {}, 0, true},  // tai tham vowel sign ii
    {0x1A67, {}, 0, true},  // tai tham vowel sign ue
    {0x1A68, {}, 0, true},  // tai tham vowel sign uue
    {0x1A69, {}, 0, true},  // tai tham vowel sign u
    {0x1A6A, {}, 0, true},  // tai tham vowel sign uu
    {0x1A6B, {}, 0, true},  // tai tham vowel sign o
    {0x1A6C, {}, 0, true},  // tai tham vowel sign oa below
    {0x1A73, {}, 0, true},  // tai tham vowel sign oa above
    {0x1A74, {}, 0, true},  // tai tham sign mai kang
    {0x1A75, {}, 0, true},  // tai tham sign tone-1
    {0x1A76, {}, 0, true},  // tai tham sign tone-2
    {0x1A77, {}, 0, true},  // tai tham sign khuen tone-3
    {0x1A78, {}, 0, true},  // tai tham sign khuen tone-4
    {0x1A79, {}, 0, true},  // tai tham sign khuen tone-5
    {0x1A7A, {}, 0, true},  // tai tham sign ra haam
    {0x1A7B, {}, 0, true},  // tai tham sign mai sam
    {0x1A7C, {}, 0, true},  // tai tham sign khuen-lue karan
    {0x1A7F, {}, 0, true},  // tai tham combining cryptogrammic dot
    {0x1AB0, {}, 0, true},  // combining doubled circumflex accent
    {0x1AB1, {}, 0, true},  // combining diaeresis-ring
    {0x1AB2, {}, 0, true},  // combining infinity
    {0x1AB3, {}, 0, true},  // combining downwards arrow
    {0x1AB4, {}, 0, true},  // combining triple dot
    {0x1AB5, {}, 0, true},  // combining x-x below
    {0x1AB6, {}, 0, true},  // combining wiggly line below
    {0x1AB7, {}, 0, true},  // combining open mark below
    {0x1AB8, {}, 0, true},  // combining double open mark below
    {0x1AB9, {}, 0, true},  // combining light centralization stroke below
    {0x1ABA, {}, 0, true},  // combining strong centralization stroke below
    {0x1ABB, {}, 0, true},  // combining parentheses above
    {0x1ABC, {}, 0, true},  // combining double parentheses above
    {0x1ABD, {}, 0, true},  // combining parentheses below
    {0x1ABE, {}, 0, true},  // combining parentheses overlay
    {0x1ABF, {}, 0, true},  // combining latin small letter w below
    {0x1AC0, {}, 0, true},  // combining latin small letter turned w below
    {0x1AC1, {}, 0, true},  // combining left parenthesis above left
    {0x1AC2, {}, 0, true},  // combining right parenthesis above right
    {0x1AC3, {}, 0, true},  // combining left parenthesis below left
    {0x1AC4, {}, 0, true},  // combining right parenthesis below right
    {0x1AC5, {}, 0, true},  // combining square brackets above
    {0x1AC6, {}, 0, true},  // combining number sign above
    {0x1AC7, {}, 0, true},  // combining inverted double arch above
    {0x1AC8, {}, 0, true},  // combining plus sign above
    {0x1AC9, {}, 0, true},  // combining double plus sign above
    {0x1ACA, {}, 0, true},  // combining double plus sign below
    {0x1ACB, {}, 0, true},  // combining triple acute accent
    {0x1ACC, {}, 0, true},  // combining latin small letter insular g
    {0x1ACD, {}, 0, true},  // combining latin small letter insular r
    {0x1ACE, {}, 0, true},  // combining latin small letter insular t
    {0x1B00, {}, 0, true},  // balinese sign ulu ricem
    {0x1B01, {}, 0, true},  // balinese sign ulu candra
    {0x1B02, {}, 0, true},  // balinese sign cecek
    {0x1B03, {}, 0, true},  // balinese sign surang
    {0x1B34, {}, 0, true},  // balinese sign rerekan
    {0x1B36, {}, 0, true},  // balinese vowel sign ulu
    {0x1B37, {}, 0, true},  // balinese vowel sign ulu sari
    {0x1B38, {}, 0, true},  // balinese vowel sign suku
    {0x1B39, {}, 0, true},  // balinese vowel sign suku ilut
    {0x1B3A, {}, 0, true},  // balinese vowel sign ra repa
    {0x1B3C, {}, 0, true},  // balinese vowel sign la lenga
    {0x1B42, {}, 0, true},  // balinese vowel sign pepet
    {0x1B6B, {}, 0, true},  // balinese musical symbol combining tegeh
    {0x1B6C, {}, 0, true},  // balinese musical symbol combining endep
    {0x1B6D, {}, 0, true},  // balinese musical symbol combining kempul
    {0x1B6E, {}, 0, true},  // balinese musical symbol combining kempli
    {0x1B6F, {}, 0, true},  // balinese musical symbol combining jegogan
    {0x1B70, {}, 0, true},  // balinese musical symbol combining kempul with jegogan
    {0x1B71, {}, 0, true},  // balinese musical symbol combining kempli with jegogan
    {0x1B72, {}, 0, true},  // balinese musical symbol combining bende
    {0x1B73, {}, 0, true},  // balinese musical symbol combining gong
    {0x1B80, {}, 0, true},  // sundanese sign panyecek
    {0x1B81, {}, 0, true},  // sundanese sign panglayar
    {0x1BA2, {}, 0, true},  // sundanese consonant sign panyakra
    {0x1BA3, {}, 0, true},  // sundanese consonant sign panyiku
    {0x1BA4, {}, 0, true},  // sundanese vowel sign panghulu
    {0x1BA5, {}, 0, true},  // sundanese vowel sign panyuku
    {0x1BA8, {}, 0, true},  // sundanese vowel sign pamepet
    {0x1BA9, {}, 0, true},  // sundanese vowel sign paneuleung
    {0x1BAB, {}, 0, true},  // sundanese sign virama
    {0x1BAC, {}, 0, true},  // sundanese consonant sign pasangan ma
    {0x1BAD, {}, 0, true},  // sundanese consonant sign pasangan wa
    {0x1BE6, {}, 0, true},  // batak sign tompi
    {0x1BE8, {}, 0, true},  // batak vowel sign pakpak e
    {0x1BE9, {}, 0, true},  // batak vowel sign ee
    {0x1BED, {}, 0, true},  // batak vowel sign karo o
    {0x1BEF, {}, 0, true},  // batak vowel sign u for simalungun sa
    {0x1BF0, {}, 0, true},  // batak consonant sign ng
    {0x1BF1, {}, 0, true},  // batak consonant sign h
    {0x1C2C, {}, 0, true},  // lepcha vowel sign e
    {0x1C2D, {}, 0, true},  // lepcha consonant sign k
    {0x1C2E, {}, 0, true},  // lepcha consonant sign m
    {0x1C2F, {}, 0, true},  // lepcha consonant sign l
    {0x1C30, {}, 0, true},  // lepcha consonant sign n
    {0x1C31, {}, 0, true},  // lepcha consonant sign p
    {0x1C32, {}, 0, true},  // lepcha consonant sign r
    {0x1C33, {}, 0, true},  // lepcha consonant sign t
    {0x1C36, {}, 0, true},  // lepcha sign ran
    {0x1C37, {}, 0, true},  // lepcha sign nukta
    {0x1CD0, {}, 0, true},  // vedic tone karshana
    {0x1CD1, {}, 0, true},  // vedic tone shara
    {0x1CD2, {}, 0, true},  // vedic tone prenkha
    {0x1CD4, {}, 0, true},  // vedic sign yajurvedic midline svarita
    {0x1CD5, {}, 0, true},  // vedic tone yajurvedic aggravated independent svarita
    {0x1CD6, {}, 0, true},  // vedic tone yajurvedic independent svarita
    {0x1CD7, {}, 0, true},  // vedic tone yajurvedic kathaka independent svarita
    {0x1CD8, {}, 0, true},  // vedic tone candra below
    {0x1CD9, {}, 0, true},  // vedic tone yajurvedic kathaka independent svarita schroeder
    {0x1CDA, {}, 0, true},  // vedic tone double svarita
    {0x1CDB, {}, 0, true},  // vedic tone triple svarita
    {0x1CDC, {}, 0, true},  // vedic tone kathaka anudatta
    {0x1CDD, {}, 0, true},  // vedic tone dot below
    {0x1CDE, {}, 0, true},  // vedic tone two dots below
    {0x1CDF, {}, 0, true},  // vedic tone three dots below
    {0x1CE0, {}, 0, true},  // vedic tone rigvedic kashmiri independent svarita
    {0x1CE2, {}, 0, true},  // vedic sign visarga svarita
    {0x1CE3, {}, 0, true},  // vedic sign visarga udatta
    {0x1CE4, {}, 0, true},  // vedic sign reversed visarga udatta
    {0x1CE5, {}, 0, true},  // vedic sign visarga anudatta
    {0x1CE6, {}, 0, true},  // vedic sign reversed visarga anudatta
    {0x1CE7, {}, 0, true},  // vedic sign visarga udatta with tail
    {0x1CE8, {}, 0, true},  // vedic sign visarga anudatta with tail
    {0x1CED, {}, 0, true},  // vedic sign tiryak
    {0x1CF4, {}, 0, true},  // vedic tone candra above
    {0x1CF8, {}, 0, true},  // vedic tone ring above
    {0x1CF9, {}, 0, true},  // vedic tone double ring above
    {0x1D2C, {'\x41'}, 1, false},  // modifier letter capital a
    {0x1D2D, {'\x92'}, 1, false},  // modifier letter capital ae
    {0x1D2E, {'\x42'}, 1, false},  // modifier letter capital b
    {0x1D30, {'\x44'}, 1, false},  // modifier letter capital d
    {0x1D31, {'\x45'}, 1, false},  // modifier letter capital e
    {0x1D33, {'\x47'}, 1, false},  // modifier letter capital g
    {0x1D34, {'\x48'}, 1, false},  // modifier letter capital h
    {0x1D35, {'\x49'}, 1, false},  // modifier letter capital i
    {0x1D36, {'\x4a'}, 1, false},  // modifier letter capital j
    {0x1D37, {'\x4b'}, 1, false},  // modifier letter capital k
    {0x1D38, {'\x4c'}, 1, false},  // modifier letter capital l
    {0x1D39, {'\x4d'}, 1, false},  // modifier letter capital m
    {0x1D3A, {'\x4e'}, 1, false},  // modifier letter capital n
    {0x1D3C, {'\x4f'}, 1, false},  // modifier letter capital o
    {0x1D3E, {'\x50'}, 1, false},  // modifier letter capital p
    {0x1D3F, {'\x52'}, 1, false},  // modifier letter capital r
    {0x1D40, {'\x54'}, 1, false},  // modifier letter capital t
    {0x1D41, {'\x55'}, 1, false},  // modifier letter capital u
    {0x1D42, {'\x57'}, 1, false},  // modifier letter capital w
    {0x1D43, {'\x61'}, 1, false},  // modifier letter small a
    {0x1D47, {'\x62'}, 1, false},  // modifier letter small b
    {0x1D48, {'\x64'}, 1, false},  // modifier letter small d
    {0x1D49, {'\x65'}, 1, false},  // modifier letter small e
    {0x1D4A, {'\x65'}, 1, false},  // modifier letter small schwa
    {0x1D4D, {'\x67'}, 1, false},  // modifier letter small g
    {0x1D4F, {'\x6b'}, 1, false},  // modifier letter small k
    {0x1D50, {'\x6d'}, 1, false},  // modifier letter small m
    {0x1D51, {'\x6e'}, 1, false},  // modifier letter small eng
    {0x1D52, {'\x6f'}, 1, false},  // modifier letter small o
    {0x1D56, {'\x70'}, 1, false},  // modifier letter small p
    {0x1D57, {'\x74'}, 1, false},  // modifier letter small t
    {0x1D58, {'\x75'}, 1, false},  // modifier letter small u
    {0x1D5B, {'\x76'}, 1, false},  // modifier letter small v
    {0x1D5F, {'\xeb'}, 1, false},  // modifier letter small delta
    {0x1D60, {'\xed'}, 1, false},  // modifier letter small greek phi
    {0x1D62, {'\x69'}, 1, false},  // latin subscript small letter i
    {0x1D63, {'\x72'}, 1, false},  // latin subscript small letter r
    {0x1D64, {'\x75'}, 1, false},  // latin subscript small letter u
    {0x1D65, {'\x76'}, 1, false},  // latin subscript small letter v
    {0x1D69, {'\xed'}, 1, false},  // greek subscript small letter phi
    {0x1D6C, {'\x62'}, 1, false},  // latin small letter b with middle tilde
    {0x1D6D, {'\x64'}, 1, false},  // latin small letter d with middle tilde
    {0x1D6E, {'\x66'}, 1, false},  // latin small letter f with middle tilde
    {0x1D6F, {'\x6d'}, 1, false},  // latin small letter m with middle tilde
    {0x1D70, {'\x6e'}, 1, false},  // latin small letter n with middle tilde
    {0x1D71, {'\x70'}, 1, false},  // latin small letter p with middle tilde
    {0x1D72, {'\x72'}, 1, false},  // latin small letter r with middle tilde
    {0x1D73, {'\x72'}, 1, false},  // latin small letter r with fishhook and middle tilde
    {0x1D74, {'\x73'}, 1, false},  // latin small letter s with middle tilde
    {0x1D75, {'\x74'}, 1, false},  // latin small letter t with middle tilde
    {0x1D76, {'\x7a'}, 1, false},  // latin small letter z with middle tilde
    {0x1D7D, {'\x70'}, 1, false},  // latin small letter p with stroke
    {0x1D80, {'\x62'}, 1, false},  // latin small letter b with palatal hook
    {0x1D81, {'\x64'}, 1, false},  // latin small letter d with palatal hook
    {0x1D82, {'\x66'}, 1, false},  // latin small letter f with palatal hook
    {0x1D83, {'\x67'}, 1, false},  // latin small letter g with palatal hook
    {0x1D84, {'\x6b'}, 1, false},  // latin small letter k with palatal hook
    {0x1D85, {'\x6c'}, 1, false},  // latin small letter l with palatal hook
    {0x1D86, {'\x6d'}, 1, false},  // latin small letter m with palatal hook
    {0x1D87, {'\x6e'}, 1, false},  // latin small letter n with palatal hook
    {0x1D88, {'\x70'}, 1, false},  // latin small letter p with palatal hook
    {0x1D89, {'\x72'}, 1, false},  // latin small letter r with palatal hook
    {0x1D8A, {'\x73'}, 1, false},  // latin small letter s with palatal hook
    {0x1D8C, {'\x76'}, 1, false},  // latin small letter v with palatal hook
    {0x1D8D, {'\x78'}, 1, false},  // latin small letter x with palatal hook
    {0x1D8E, {'\x7a'}, 1, false},  // latin small letter z with palatal hook
    {0x1D8F, {'\x61'}, 1, false},  // latin small letter a with retroflex hook
    {0x1D91, {'\x64'}, 1, false},  // latin small letter d with hook and tail
    {0x1D92, {'\x65'}, 1, false},  // latin small letter e with retroflex hook
    {0x1D95, {'\x65'}, 1, false},  // latin small letter schwa with retroflex hook
    {0x1D96, {'\x69'}, 1, false},  // latin small letter i with retroflex hook
    {0x1D99, {'\x75'}, 1, false},  // latin small letter u with retroflex hook
    {0x1D9C, {'\x63'}, 1, false},  // modifier letter small c
    {0x1D9D, {'\x63'}, 1, false},  // modifier letter small c with curl
    {0x1D9E, {'\x64'}, 1, false},  // modifier letter small eth
    {0x1DA0, {'\x66'}, 1, false},  // modifier letter small f
    {0x1DA1, {'\x6a'}, 1, false},  // modifier letter small dotless j with stroke
    {0x1DA4, {'\x69'}, 1, false},  // modifier letter small i with stroke
    {0x1DA8, {'\x6a'}, 1, false},  // modifier letter small j with crossed-tail
    {0x1DA9, {'\x6c'}, 1, false},  // modifier letter small l with retroflex hook
    {0x1DAA, {'\x6c'}, 1, false},  // modifier letter small l with palatal hook
    {0x1DAC, {'\x6d'}, 1, false},  // modifier letter small m with hook
    {0x1DAE, {'\x6e'}, 1, false},  // modifier letter small n with left hook
    {0x1DAF, {'\x6e'}, 1, false},  // modifier letter small n with retroflex hook
    {0x1DB3, {'\x73'}, 1, false},  // modifier letter small s with hook
    {0x1DB5, {'\x74'}, 1, false},  // modifier letter small t with palatal hook
    {0x1DB9, {'\x76'}, 1, false},  // modifier letter small v with hook
    {0x1DBB, {'\x7a'}, 1, false},  // modifier letter small z
    {0x1DBC, {'\x7a'}, 1, false},  // modifier letter small z with retroflex hook
    {0x1DBD, {'\x7a'}, 1, false},  // modifier letter small z with curl
    {0x1DC0, {}, 0, true},  // combining dotted grave accent
    {0x1DC1, {}, 0, true},  // combining dotted acute accent
    {0x1DC2, {}, 0, true},  // combining snake below
    {0x1DC3, {}, 0, true},  // combining suspension mark
    {0x1DC4, {}, 0, true},  // combining macron-acute
    {0x1DC5, {}, 0, true},  // combining grave-macron
    {0x1DC6, {}, 0, true},  // combining macron-grave
    {0x1DC7, {}, 0, true},  // combining acute-macron
    {0x1DC8, {}, 0, true},  // combining grave-acute-grave
    {0x1DC9, {}, 0, true},  // combining acute-grave-acute
    {0x1DCA, {}, 0, true},  // combining latin small letter r below
    {0x1DCB, {}, 0, true},  // combining breve-macron
    {0x1DCC, {}, 0, true},  // combining macron-breve
    {0x1DCD, {}, 0, true},  // combining double circumflex above
    {0x1DCE, {}, 0, true},  // combining ogonek above
    {0x1DCF, {}, 0, true},  // combining zigzag below
    {0x1DD0, {}, 0, true},  // combining is below
    {0x1DD1, {}, 0, true},  // combining ur above
    {0x1DD2, {}, 0, true},  // combining us above
    {0x1DD3, {}, 0, true},  // combining latin small letter flattened open a above
    {0x1DD4, {}, 0, true},  // combining latin small letter ae
    {0x1DD5, {}, 0, true},  // combining latin small letter ao
    {0x1DD6, {}, 0, true},  // combining latin small letter av
    {0x1DD7, {}, 0, true},  // combining latin small letter c cedilla
    {0x1DD8, {}, 0, true},  // combining latin small letter insular d
    {0x1DD9, {}, 0, true},  // combining latin small letter eth
    {0x1DDA, {}, 0, true},  // combining latin small letter g
    {0x1DDB, {}, 0, true},  // combining latin letter small capital g
    {0x1DDC, {}, 0, true},  // combining latin small letter k
    {0x1DDD, {}, 0, true},  // combining latin small letter l
    {0x1DDE, {}, 0, true},  // combining latin letter small capital l
    {0x1DDF, {}, 0, true},  // combining latin letter small capital m
    {0x1DE0, {}, 0, true},  // combining latin small letter n
    {0x1DE1, {}, 0, true},  // combining latin letter small capital n
    {0x1DE2, {}, 0, true},  // combining latin letter small capital r
    {0x1DE3, {}, 0, true},  // combining latin small letter r rotunda
    {0x1DE4, {}, 0, true},  // combining latin small letter s
    {0x1DE5, {}, 0, true},  // combining latin small letter long s
    {0x1DE6, {}, 0, true},  // combining latin small letter z
    {0x1DE7, {}, 0, true},  // combining latin small letter alpha
    {0x1DE8, {}, 0, true},  // combining latin small letter b
    {0x1DE9, {}, 0, true},  // combining latin small letter beta
    {0x1DEA, {}, 0, true},  // combining latin small letter schwa
    {0x1DEB, {}, 0, true},  // combining latin small letter f
    {0x1DEC, {}, 0, true},  // combining latin small letter l with double middle tilde
    {0x1DED, {}, 0, true},  // combining latin small letter o with light centralization stroke
    {0x1DEE, {}, 0, true},  // combining latin small letter p
    {0x1DEF, {}, 0, true},  // combining latin small letter esh
    {0x1DF0, {}, 0, true},  // combining latin small letter u with light centralization stroke
    {0x1DF1, {}, 0, true},  // combining latin small letter w
    {0x1DF2, {}, 0, true},  // combining latin small letter a with diaeresis
    {0x1DF3, {}, 0, true},  // combining latin small letter o with diaeresis
    {0x1DF4, {}, 0, true},  // combining latin small letter u with diaeresis
    {0x1DF5, {}, 0, true},  // combining up tack above
    {0x1DF6, {}, 0, true},  // combining kavyka above right
    {0x1DF7, {}, 0, true},  // combining kavyka above left
    {0x1DF8, {}, 0, true},  // combining dot above left
    {0x1DF9, {}, 0, true},  // combining wide inverted bridge below
    {0x1DFA, {}, 0, true},  // combining dot below left
    {0x1DFB, {}, 0, true},  // combining deletion mark
    {0x1DFC, {}, 0, true},  // combining double inverted breve below
    {0x1DFD, {}, 0, true},  // combining almost equal to below
    {0x1DFE, {}, 0, true},  // combining left arrowhead above
    {0x1DFF, {}, 0, true},  // combining right arrowhead and down arrowhead below
    {0x1E00, {'\x41'}, 1, false},  // latin capital letter a with ring below
    {0x1E01, {'\x61'}, 1, false},  // latin small letter a with ring below
    {0x1E02, {'\x42'}, 1, false},  // latin capital letter b with dot above
    {0x1E03, {'\x62'}, 1, false},  // latin small letter b with dot above
    {0x1E04, {'\x42'}, 1, false},  // latin capital letter b with dot below
    {0x1E05, {'\x62'}, 1, false},  // latin small letter b with dot below
    {0x1E06, {'\x42'}, 1, false},  // latin capital letter b with line below
    {0x1E07, {'\x62'}, 1, false},  // latin small letter b with line below
    {0x1E08, {'\x80'}, 1, false},  // latin capital letter c with cedilla and acute
    {0x1E09, {'\x87'}, 1, false},  // latin small letter c with cedilla and acute
    {0x1E0A, {'\x44'}, 1, false},  // latin capital letter d with dot above
    {0x1E0B, {'\x64'}, 1, false},  // latin small letter d with dot above
    {0x1E0C, {'\x44'}, 1, false},  // latin capital letter d with dot below
    {0x1E0D, {'\x64'}, 1, false},  // latin small letter d with dot below
    {0x1E0E, {'\x44'}, 1, false},  // latin capital letter d with line below
    {0x1E0F, {'\x64'}, 1, false},  // latin small letter d with line below
    {0x1E10, {'\x44'}, 1, false},  // latin capital letter d with cedilla
    {0x1E11, {'\x64'}, 1, false},  // latin small letter d with cedilla
    {0x1E12, {'\x44'}, 1, false},  // latin capital letter d with circumflex below
    {0x1E13, {'\x64'}, 1, false},  // latin small letter d with circumflex below
    {0x1E14, {'\x45'}, 1, false},  // latin capital letter e with macron and grave
    {0x1E15, {'\x8a'}, 1, false},  // latin small letter e with macron and grave
    {0x1E16, {'\x90'}, 1, false},  // latin capital letter e with macron and acute
    {0x1E17, {'\x82'}, 1, false},  // latin small letter e with macron and acute
    {0x1E18, {'\x45'}, 1, false},  // latin capital letter e with circumflex below
    {0x1E19, {'\x65'}, 1, false},  // latin small letter e with circumflex below
    {0x1E1A, {'\x45'}, 1, false},  // latin capital letter e with tilde below
    {0x1E1B, {'\x65'}, 1, false},  // latin small letter e with tilde below
    {0x1E1C, {'\x45'}, 1, false},  // latin capital letter e with cedilla and breve
    {0x1E1D, {'\x65'}, 1, false},  // latin small letter e with cedilla and breve
    {0x1E1E, {'\x46'}, 1, false},  // latin capital letter f with dot above
    {0x1E1F, {'\x66'}, 1, false},  // latin small letter f with dot above
    {0x1E20, {'\x47'}, 1, false},  // latin capital letter g with macron
    {0x1E21, {'\x67'}, 1, false},  // latin small letter g with macron
    {0x1E22, {'\x48'}, 1, false},  // latin capital letter h with dot above
    {0x1E23, {'\x68'}, 1, false},  // latin small letter h with dot above
    {0x1E24, {'\x48'}, 1, false},  // latin capital letter h with dot below
    {0x1E25, {'\x68'}, 1, false},  // latin small letter h with dot below
    {0x1E26, {'\x48'}, 1, false},  // latin capital letter h with diaeresis
    {0x1E27, {'\x68'}, 1, false},  // latin small letter h with diaeresis
    {0x1E28, {'\x48'}, 1, false},  // latin capital letter h with cedilla
    {0x1E29, {'\x68'}, 1, false},  // latin small letter h with cedilla
    {0x1E2A, {'\x48'}, 1, false},  // latin capital letter h with breve below
    {0x1E2B, {'\x68'}, 1, false},  // latin small letter h with breve below
    {0x1E2C, {'\x49'}, 1, false},  // latin capital letter i with tilde below
    {0x1E2D, {'\x69'}, 1, false},  // latin small letter i with tilde below
    {0x1E2E, {'\x49'}, 1, false},  // latin capital letter i with diaeresis and acute
    {0x1E2F, {'\x8b'}, 1, false},  // latin small letter i with diaeresis and acute
    {0x1E30, {'\x4b'}, 1, false},  // latin capital letter k with acute
    {0x1E31, {'\x6b'}, 1, false},  // latin small letter k with acute
    {0x1E32, {'\x4b'}, 1, false},  // latin capital letter k with dot below
    {0x1E33, {'\x6b'}, 1, false},  // latin small letter k with dot below
    {0x1E34, {'\x4b'}, 1, false},  // latin capital letter k with line below
    {0x1E35, {'\x6b'}, 1, false},  // latin small letter k with line below
    {0x1E36, {'\x4c'}, 1, false},  // latin capital letter l with dot below
    {0x1E37, {'\x6c'}, 1, false},  // latin small letter l with dot below
    {0x1E38, {'\x4c'}, 1, false},  // latin capital letter l with dot below and macron
    {0x1E39, {'\x6c'}, 1, false},  // latin small letter l with dot below and macron
    {0x1E3A, {'\x4c'}, 1, false},  // latin capital letter l with line below
    {0x1E3B, {'\x6c'}, 1, false},  // latin small letter l with line below
    {0x1E3C, {'\x4c'}, 1, false},  // latin capital letter l with circumflex below
    {0x1E3D, {'\x6c'}, 1, false},  // latin small letter l with circumflex below
    {0x1E3E, {'\x4d'}, 1, false},  // latin capital letter m with acute
    {0x1E3F, {'\x6d'}, 1, false},  // latin small letter m with acute
    {0x1E40, {'\x4d'}, 1, false},  // latin capital letter m with dot above
    {0x1E41, {'\x6d'}, 1, false},  // latin small letter m with dot above
    {0x1E42, {'\x4d'}, 1, false},  // latin capital letter m with dot below
    {0x1E43, {'\x6d'}, 1, false},  // latin small letter m with dot below
    {0x1E44, {'\x4e'}, 1, false},  // latin capital letter n with dot above
    {0x1E45, {'\x6e'}, 1, false},  // latin small letter n with dot above
    {0x1E46, {'\x4e'}, 1, false},  // latin capital letter n with dot below
    {0x1E47, {'\x6e'}, 1, false},  // latin small letter n with dot below
    {0x1E48, {'\x4e'}, 1, false},  // latin capital letter n with line below
    {0x1E49, {'\x6e'}, 1, false},  // latin small letter n with line below
    {0x1E4A, {'\x4e'}, 1, false},  // latin capital letter n with circumflex below
    {0x1E4B, {'\x6e'}, 1, false},  // latin small letter n with circumflex below
    {0x1E4C, {'\x4f'}, 1, false},  // latin capital letter o with tilde and acute
    {0x1E4D, {'\xa2'}, 1, false},  // latin small letter o with tilde and acute
    {0x1E4E, {'\x99'}, 1, false},  // latin capital letter o with tilde and diaeresis
    {0x1E4F, {'\x94'}, 1, false},  // latin small letter o with tilde and diaeresis
    {0x1E50, {'\x4f'}, 1, false},  // latin capital letter o with macron and grave
    {0x1E51, {'\x95'}, 1, false},  // latin small letter o with macron and grave
    {0x1E52, {'\x4f'}, 1, false},  // latin capital letter o with macron and acute
    {0x1E53, {'\xa2'}, 1, false},  // latin small letter o with macron and acute
    {0x1E54, {'\x50'}, 1, false},  // latin capital letter p with acute
    {0x1E55, {'\x70'}, 1, false},  // latin small letter p with acute
    {0x1E56, {'\x50'}, 1, false},  // latin capital letter p with dot above
    {0x1E57, {'\x70'}, 1, false},  // latin small letter p with dot above
    {0x1E58, {'\x52'}, 1, false},  // latin capital letter r with dot above
    {0x1E59, {'\x72'}, 1, false},  // latin small letter r with dot above
    {0x1E5A, {'\x52'}, 1, false},  // latin capital letter r with dot below
    {0x1E5B, {'\x72'}, 1, false},  // latin small letter r with dot below
    {0x1E5C, {'\x52'}, 1, false},  // latin capital letter r with dot below and macron
    {0x1E5D, {'\x72'}, 1, false},  // latin small letter r with dot below and macron
    {0x1E5E, {'\x52'}, 1, false},  // latin capital letter r with line below
    {0x1E5F, {'\x72'}, 1, false},  // latin small letter r with line below
    {0x1E60, {'\x53'}, 1, false},  // latin capital letter s with dot above
    {0x1E61, {'\x73'}, 1, false},  // latin small letter s with dot above
    {0x1E62, {'\x53'}, 1, false},  // latin capital letter s with dot below
    {0x1E63, {'\x73'}, 1, false},  // latin small letter s with dot below
    {0x1E64, {'\x53'}, 1, false},  // latin capital letter s with acute and dot above
    {0x1E65, {'\x73'}, 1, false},  // latin small letter s with acute and dot above
    {0x1E66, {'\x53'}, 1, false},  // latin capital letter s with caron and dot above
    {0x1E67, {'\x73'}, 1, false},  // latin small letter s with caron and dot above
    {0x1E68, {'\x53'}, 1, false},  // latin capital letter s with dot below and dot above
    {0x1E69, {'\x73'}, 1, false},  // latin small letter s with dot below and dot above
    {0x1E6A, {'\x54'}, 1, false},  // latin capital letter t with dot above
    {0x1E6B, {'\x74'}, 1, false},  // latin small letter t with dot above
    {0x1E6C, {'\x54'}, 1, false},  // latin capital letter t with dot below
    {0x1E6D, {'\x74'}, 1, false},  // latin small letter t with dot below
    {0x1E6E, {'\x54'}, 1, false},  // latin capital letter t with line below
    {0x1E6F, {'\x74'}, 1, false},  // latin small letter t with line below
    {0x1E70, {'\x54'}, 1, false},  // latin capital letter t with circumflex below
    {0x1E71, {'\x74'}, 1, false},  // latin small letter t with circumflex below
    {0x1E72, {'\x55'}, 1, false},  // latin capital letter u with diaeresis below
    {0x1E73, {'\x75'}, 1, false},  // latin small letter u with diaeresis below
    {0x1E74, {'\x55'}, 1, false},  // latin capital letter u with tilde below
    {0x1E75, {'\x75'}, 1, false},  // latin small letter u with tilde below
    {0x1E76, {'\x55'}, 1, false},  // latin capital letter u with circumflex below
    {0x1E77, {'\x75'}, 1, false},  // latin small letter u with circumflex below
    {0x1E78, {'\x55'}, 1, false},  // latin capital letter u with tilde and acute
    {0x1E79, {'\xa3'}, 1, false},  // latin small letter u with tilde and acute
    {0x1E7A, {'\x9a'}, 1, false},  // latin capital letter u with macron and diaeresis
    {0x1E7B, {'\x81'}, 1, false},  // latin small letter u with macron and diaeresis
    {0x1E7C, {'\x56'}, 1, false},  // latin capital letter v with tilde
    {0x1E7D, {'\x76'}, 1, false},  // latin small letter v with tilde
    {0x1E7E, {'\x56'}, 1, false},  // latin capital letter v with dot below
    {0x1E7F, {'\x76'}, 1, false},  // latin small letter v with dot below
    {0x1E80, {'\x57'}, 1, false},  // latin capital letter w with grave
    {0x1E81, {'\x77'}, 1, false},  // latin small letter w with grave
    {0x1E82, {'\x57'}, 1, false},  // latin capital letter w with acute
    {0x1E83, {'\x77'}, 1, false},  // latin small letter w with acute
    {0x1E84, {'\x57'}, 1, false},  // latin capital letter w with diaeresis
    {0x1E85, {'\x77'}, 1, false},  // latin small letter w with diaeresis
    {0x1E86, {'\x57'}, 1, false},  // latin capital letter w with dot above
    {0x1E87, {'\x77'}, 1, false},  // latin small letter w with dot above
    {0x1E88, {'\x57'}, 1, false},  // latin capital letter w with dot below
    {0x1E89, {'\x77'}, 1, false},  // latin small letter w with dot below
    {0x1E8A, {'\x58'}, 1, false},  // latin capital letter x with dot above
    {0x1E8B, {'\x78'}, 1, false},  // latin small letter x with dot above
    {0x1E8C, {'\x58'}, 1, false},  // latin capital letter x with diaeresis
    {0x1E8D, {'\x78'}, 1, false},  // latin small letter x with diaeresis
    {0x1E8E, {'\x59'}, 1, false},  // latin capital letter y with dot above
    {0x1E8F, {'\x79'}, 1, false},  // latin small letter y with dot above
    {0x1E90, {'\x5a'}, 1, false},  // latin capital letter z with circumflex
    {0x1E91, {'\x7a'}, 1, false},  // latin small letter z with circumflex
    {0x1E92, {'\x5a'}, 1, false},  // latin capital letter z with dot below
    {0x1E93, {'\x7a'}, 1, false},  // latin small letter z with dot below
    {0x1E94, {'\x5a'}, 1, false},  // latin capital letter z with line below
    {0x1E95, {'\x7a'}, 1, false},  // latin small letter z with line below
    {0x1E96, {'\x68'}, 1, false},  // latin small letter h with line below
    {0x1E97, {'\x74'}, 1, false},  // latin small letter t with diaeresis
    {0x1E98, {'\x77'}, 1, false},  // latin small letter w with ring above
    {0x1E99, {'\x79'}, 1, false},  // latin small letter y with ring above
    {0x1E9A, {'\x61'}, 1, false},  // latin small letter a with right half ring
    {0x1E9B, {'\x73'}, 1, false},  // latin small letter long s with dot above
    {0x1E9C, {'\x73'}, 1, false},  // latin small letter long s with diagonal stroke
    {0x1E9D, {'\x73'}, 1, false},  // latin small letter long s with high stroke
    {0x1E9E, {'\x53', '\x53'}, 2, false},  // latin capital letter sharp s
    {0x1EA0, {'\x41'}, 1, false},  // latin capital letter a with dot below
    {0x1EA1, {'\x61'}, 1, false},  // latin small letter a with dot below
    {0x1EA2, {'\x41'}, 1, false},  // latin capital letter a with hook above
    {0x1EA3, {'\x61'}, 1, false},  // latin small letter a with hook above
    {0x1EA4, {'\x41'}, 1, false},  // latin capital letter a with circumflex and acute
    {0x1EA5, {'\x83'}, 1, false},  // latin small letter a with circumflex and acute
    {0x1EA6, {'\x41'}, 1, false},  // latin capital letter a with circumflex and grave
    {0x1EA7, {'\x83'}, 1, false},  // latin small letter a with circumflex and grave
    {0x1EA8, {'\x41'}, 1, false},  // latin capital letter a with circumflex and hook above
    {0x1EA9, {'\x83'}, 1, false},  // latin small letter a with circumflex and hook above
    {0x1EAA, {'\x41'}, 1, false},  // latin capital letter a with circumflex and tilde
    {0x1EAB, {'\x83'}, 1, false},  // latin small letter a with circumflex and tilde
    {0x1EAC, {'\x41'}, 1, false},  // latin capital letter a with circumflex and dot below
    {0x1EAD, {'\x83'}, 1, false},  // latin small letter a with circumflex and dot below
    {0x1EAE, {'\x41'}, 1, false},  // latin capital letter a with breve and acute
    {0x1EAF, {'\xa0'}, 1, false},  // latin small letter a with breve and acute
    {0x1EB0, {'\x41'}, 1, false},  // latin capital letter a with breve and grave
    {0x1EB1, {'\x85'}, 1, false},  // latin small letter a with breve and grave
    {0x1EB2, {'\x41'}, 1, false},  // latin capital letter a with breve and hook above
    {0x1EB3, {'\x61'}, 1, false},  // latin small letter a with breve and hook above
    {0x1EB4, {'\x41'}, 1, false},  // latin capital letter a with breve and tilde
    {0x1EB5, {'\x61'}, 1, false},  // latin small letter a with breve and tilde
    {0x1EB6, {'\x41'}, 1, false},  // latin capital letter a with breve and dot below
    {0x1EB7, {'\x61'}, 1, false},  // latin small letter a with breve and dot below
    {0x1EB8, {'\x45'}, 1, false},  // latin capital letter e with dot below
    {0x1EB9, {'\x65'}, 1, false},  // latin small letter e with dot below
    {0x1EBA, {'\x45'}, 1, false},  // latin capital letter e with hook above
    {0x1EBB, {'\x65'}, 1, false},  // latin small letter e with hook above
    {0x1EBC, {'\x45'}, 1, false},  // latin capital letter e with tilde
    {0x1EBD, {'\x65'}, 1, false},  // latin small letter e with tilde
    {0x1EBE, {'\x90'}, 1, false},  // latin capital letter e with circumflex and acute
    {0x1EBF, {'\x88'}, 1, false},  // latin small letter e with circumflex and acute
    {0x1EC0, {'\x45'}, 1, false},  // latin capital letter e with circumflex and grave
    {0x1EC1, {'\x88'}, 1, false},  // latin small letter e with circumflex and grave
    {0x1EC2, {'\x45'}, 1, false},  // latin capital letter e with circumflex and hook above
    {0x1EC3, {'\x88'}, 1, false},  // latin small letter e with circumflex and hook above
    {0x1EC4, {'\x45'}, 1, false},  // latin capital letter e with circumflex and tilde
    {0x1EC5, {'\x88'}, 1, false},  // latin small letter e with circumflex and tilde
    {0x1EC6, {'\x45'}, 1, false},  // latin capital letter e with circumflex and dot below
    {0x1EC7, {'\x88'}, 1, false},  // latin small letter e with circumflex and dot below
    {0x1EC8, {'\x49'}, 1, false},  // latin capital letter i with hook above
    {0x1EC9, {'\x69'}, 1, false},  // latin small letter i with hook above
    {0x1ECA, {'\x49'}, 1, false},  // latin capital letter i with dot below
    {0x1ECB, {'\x69'}, 1, false},  // latin small letter i with dot below
    {0x1ECC, {'\x4f'}, 1, false},  // latin capital letter o with dot below
    {0x1ECD, {'\x6f'}, 1, false},  // latin small letter o with dot below
    {0x1ECE, {'\x4f'}, 1, false},  // latin capital letter o with hook above
    {0x1ECF, {'\x6f'}, 1, false},  // latin small letter o with hook above
    {0x1ED0, {'\x4f'}, 1, false},  // latin capital letter o with circumflex and acute
    {0x1ED1, {'\x93'}, 1, false},  // latin small letter o with circumflex and acute
    {0x1ED2, {'\x4f'}, 1, false},  // latin capital letter o with circumflex and grave
    {0x1ED3, {'\x93'}, 1, false},  // latin small letter o with circumflex and grave
    {0x1ED4, {'\x4f'}, 1, false},  // latin capital letter o with circumflex and hook above
    {0x1ED5, {'\x93'}, 1, false},  // latin small letter o with circumflex and hook above
    {0x1ED6, {'\x4f'}, 1, false},  // latin capital letter o with circumflex and tilde
    {0x1ED7, {'\x93'}, 1, false},  // latin small letter o with circumflex and tilde
    {0x1ED8, {'\x4f'}, 1, false},  // latin capital letter o with circumflex and dot below
    {0x1ED9, {'\x93'}, 1, false},  // latin small letter o with circumflex and dot below
    {0x1EDA, {'\x4f'}, 1, false},  // latin capital letter o with horn and acute
    {0x1EDB, {'\xa2'}, 1, false},  // latin small letter o with horn and acute
    {0x1EDC, {'\x4f'}, 1, false},  // latin capital letter o with horn and grave
    {0x1EDD, {'\x95'}, 1, false},  // latin small letter o with horn and grave
    {0x1EDE, {'\x4f'}, 1, false},  // latin capital letter o with horn and hook above
    {0x1EDF, {'\x6f'}, 1, false},  // latin small letter o with horn and hook above
    {0x1EE0, {'\x4f'}, 1, false},  // latin capital letter o with horn and tilde
    {0x1EE1, {'\x6f'}, 1, false},  // latin small letter o with horn and tilde
    {0x1EE2, {'\x4f'}, 1, false},  // latin capital letter o with horn and dot below
    {0x1EE3, {'\x6f'}, 1, false},  // latin small letter o with horn and dot below
    {0x1EE4, {'\x55'}, 1, false},  // latin capital letter u with dot below
    {0x1EE5, {'\x75'}, 1, false},  // latin small letter u with dot below
    {0x1EE6, {'\x55'}, 1, false},  // latin capital letter u with hook above
    {0x1EE7, {'\x75'}, 1, false},  // latin small letter u with hook above
    {0x1EE8, {'\x55'}, 1, false},  // latin capital letter u with horn and acute
    {0x1EE9, {'\xa3'}, 1, false},  // latin small letter u with horn and acute
    {0x1EEA, {'\x55'}, 1, false},  // latin capital letter u with horn and grave
    {0x1EEB, {'\x97'}, 1, false},  // latin small letter u with horn and grave
    {0x1EEC, {'\x55'}, 1, false},  // latin capital letter u with horn and hook above
    {0x1EED, {'\x75'}, 1, false},  // latin small letter u with horn and hook above
    {0x1EEE, {'\x55'}, 1, false},  // latin capital letter u with horn and tilde
    {0x1EEF, {'\x75'}, 1, false},  // latin small letter u with horn and tilde
    {0x1EF0, {'\x55'}, 1, false},  // latin capital letter u with horn and dot below
    {0x1EF1, {'\x75'}, 1, false},  // latin small letter u with horn and dot below
    {0x1EF2, {'\x59'}, 1, false},  // latin capital letter y with grave
    {0x1EF3, {'\x79'}, 1, false},  // latin small letter y with grave
    {0x1EF4, {'\x59'}, 1, false},  // latin capital letter y with dot below
    {0x1EF5, {'\x79'}, 1, false},  // latin small letter y with dot below
    {0x1EF6, {'\x59'}, 1, false},  // latin capital letter y with hook above
    {0x1EF7, {'\x79'}, 1, false},  // latin small letter y with hook above
    {0x1EF8, {'\x59'}, 1, false},  // latin capital letter y with tilde
    {0x1EF9, {'\x79'}, 1, false},  // latin small letter y with tilde
    {0x1EFA, {'\x4c', '\x4c'}, 2, false},  // latin capital letter middle-welsh ll
    {0x1EFB, {'\x6c', '\x6c'}, 2, false},  // latin small letter middle-welsh ll
    {0x1EFC, {'\x56'}, 1, false},  // latin capital letter middle-welsh v
    {0x1EFD, {'\x76'}, 1, false},  // latin small letter middle-welsh v
    {0x1EFE, {'\x59'}, 1, false},  // latin capital letter y with loop
    {0x1EFF, {'\x79'}, 1, false},  // latin small letter y with loop
    {0x1F00, {'\xe0'}, 1, false},  // greek small letter alpha with psili
    {0x1F01, {'\xe0'}, 1, false},  // greek small letter alpha with dasia
    {0x1F02, {'\xe0'}, 1, false},  // greek small letter alpha with psili and varia
    {0x1F03, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and varia
    {0x1F04, {'\xe0'}, 1, false},  // greek small letter alpha with psili and oxia
    {0x1F05, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and oxia
    {0x1F06, {'\xe0'}, 1, false},  // greek small letter alpha with psili and perispomeni
    {0x1F07, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and perispomeni
    {0x1F10, {'\xee'}, 1, false},  // greek small letter epsilon with psili
    {0x1F11, {'\xee'}, 1, false},  // greek small letter epsilon with dasia
    {0x1F12, {'\xee'}, 1, false},  // greek small letter epsilon with psili and varia
    {0x1F13, {'\xee'}, 1, false},  // greek small letter epsilon with dasia and varia
    {0x1F14, {'\xee'}, 1, false},  // greek small letter epsilon with psili and oxia
    {0x1F15, {'\xee'}, 1, false},  // greek small letter epsilon with dasia and oxia
    {0x1F68, {'\xea'}, 1, false},  // greek capital letter omega with psili
    {0x1F69, {'\xea'}, 1, false},  // greek capital letter omega with dasia
    {0x1F6A, {'\xea'}, 1, false},  // greek capital letter omega with psili and varia
    {0x1F6B, {'\xea'}, 1, false},  // greek capital letter omega with dasia and varia
    {0x1F6C, {'\xea'}, 1, false},  // greek capital letter omega with psili and oxia
    {0x1F6D, {'\xea'}, 1, false},  // greek capital letter omega with dasia and oxia
    {0x1F6E, {'\xea'}, 1, false},  // greek capital letter omega with psili and perispomeni
    {0x1F6F, {'\xea'}, 1, false},  // greek capital letter omega with dasia and perispomeni
    {0x1F70, {'\xe0'}, 1, false},  // greek small letter alpha with varia
    {0x1F71, {'\xe0'}, 1, false},  // greek small letter alpha with oxia
    {0x1F72, {'\xee'}, 1, false},  // greek small letter epsilon with varia
    {0x1F73, {'\xee'}, 1, false},  // greek small letter epsilon with oxia
    {0x1F80, {'\xe0'}, 1, false},  // greek small letter alpha with psili and ypogegrammeni
    {0x1F81, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and ypogegrammeni
    {0x1F82, {'\xe0'}, 1, false},  // greek small letter alpha with psili and varia and ypogegrammeni
    {0x1F83, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and varia and ypogegrammeni
    {0x1F84, {'\xe0'}, 1, false},  // greek small letter alpha with psili and oxia and ypogegrammeni
    {0x1F85, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and oxia and ypogegrammeni
    {0x1F86, {'\xe0'}, 1, false},  // greek small letter alpha with psili and perispomeni and ypogegrammeni
    {0x1F87, {'\xe0'}, 1, false},  // greek small letter alpha with dasia and perispomeni and ypogegrammeni
    {0x1FA8, {'\xea'}, 1, false},  // greek capital letter omega with psili and prosgegrammeni
    {0x1FA9, {'\xea'}, 1, false},  // greek capital letter omega with dasia and prosgegrammeni
    {0x1FAA, {'\xea'}, 1, false},  // greek capital letter omega with psili and varia and prosgegrammeni
    {0x1FAB, {'\xea'}, 1, false},  // greek capital letter omega with dasia and varia and prosgegrammeni
    {0x1FAC, {'\xea'}, 1, false},  // greek capital letter omega with psili and oxia and prosgegrammeni
    {0x1FAD, {'\xea'}, 1, false},  // greek capital letter omega with dasia and oxia and prosgegrammeni
    {0x1FAE, {'\xea'}, 1, false},  // greek capital letter omega with psili and perispomeni and prosgegrammeni
    {0x1FAF, {'\xea'}, 1, false},  // greek capital letter omega with dasia and perispomeni and prosgegrammeni
    {0x1FB0, {'\xe0'}, 1, false},  // greek small letter alpha with vrachy
    {0x1FB1, {'\xe0'}, 1, false},  // greek small letter alpha with macron
    {0x1FB2, {'\xe0'}, 1, false},  // greek small letter alpha with varia and ypogegrammeni
    {0x1FB3, {'\xe0'}, 1, false},  // greek small letter alpha with ypogegrammeni
    {0x1FB4, {'\xe0'}, 1, false},  // greek small letter alpha with oxia and ypogegrammeni
    {0x1FB6, {'\xe0'}, 1, false},  // greek small letter alpha with perispomeni
    {0x1FB7, {'\xe0'}, 1, false},  // greek small letter alpha with perispomeni and ypogegrammeni
    {0x1FEF, {'\x60'}, 1, false},  // greek varia
    {0x1FFA, {'\xea'}, 1, false},  // greek capital letter omega with varia
    {0x1FFB, {'\xea'}, 1, false},  // greek capital letter omega with oxia
    {0x1FFC, {'\xea'}, 1, false},  // greek capital letter omega with prosgegrammeni
    {0x1FFD, {'\x27'}, 1, false},  // greek oxia
    {0x2000, {'\x20'}, 1, false},  // en quad
    {0x2001, {'\x20'}, 1, false},  // em quad
    {0x2002, {'\x20'}, 1, false},  // en space
    {0x2003, {'\x20'}, 1, false},  // em space
    {0x2004, {'\x20'}, 1, false},  // three-per-em space
    {0x2005, {'\x20'}, 1, false},  // four-per-em space
    {0x2006, {'\x20'}, 1, false},  // six-per-em space
    {0x2007, {'\x20'}, 1, false},  // figure space
    {0x2008, {'\x20'}, 1, false},  // punctuation space
    {0x2009, {'\x20'}, 1, false},  // thin space
    {0x200A, {'\x20'}, 1, false},  // hair space
    {0x200B, {}, 0, false},  // zero width space
    {0x200C, {}, 0, false},  // zero width non-joiner
    {0x200D, {}, 0, false},  // zero width joiner
    {0x200E, {}, 0, false},  // left-to-right mark
    {0x200F, {}, 0, false},  // right-to-left mark
    {0x2010, {'\x2d'}, 1, false},  // hyphen
    {0x2011, {'\x2d'}, 1, false},  // non-breaking hyphen
    {0x2012, {'\x2d'}, 1, false},  // figure dash
    {0x2013, {'\x2d'}, 1, false},  // en dash
    {0x2014, {'\x2d'}, 1, false},  // em dash
    {0x2015, {'\x2d'}, 1, false},  // horizontal bar
    {0x2018, {'\x27'}, 1, false},  // left single quotation mark
    {0x2019, {'\x27'}, 1, false},  // right single quotation mark
    {0x201A, {'\x27'}, 1, false},  // single low-9 quotation mark
    {0x201B, {'\x27'}, 1, false},  // single high-reversed-9 quotation mark
    {0x201C, {'\x22'}, 1, false},  // left double quotation mark
    {0x201D, {'\x22'}, 1, false},  // right double quotation mark
    {0x201E, {'\x22'}, 1, false},  // double low-9 quotation mark
    {0x201F, {'\x22'}, 1, false},  // double high-reversed-9 quotation mark
    {0x2022, {'\xf9'}, 1, false},  // bullet
    {0x2024, {'\x2e'}, 1, false},  // one dot leader
    {0x2025, {'\x2e', '\x2e'}, 2, false},  // two dot leader
    {0x2026, {'\x2e', '\x2e', '\x2e'}, 3, false},  // horizontal ellipsis
    {0x202A, {}, 0, false},  // left-to-right embedding
    {0x202B, {}, 0, false},  // right-to-left embedding
    {0x202C, {}, 0, false},  // pop directional formatting
    {0x202D, {}, 0, false},  // left-to-right override
    {0x202E, {}, 0, false},  // right-to-left override
    {0x202F, {'\x20'}, 1, false},  // narrow no-break space
    {0x2032, {'\x27'}, 1, false},  // prime
    {0x2033, {'\x22'}, 1, false},  // double prime
    {0x2034, {'\x27', '\x27', '\x27'}, 3, false},  // triple prime
    {0x2039, {'\x3c'}, 1, false},  // single left-pointing angle quotation mark
    {0x203A, {'\x3e'}, 1, false},  // single right-pointing angle quotation mark
    {0x203C, {'\x21', '\x21'}, 2, false},  // double exclamation mark
    {0x2044, {'\x2f'}, 1, false},  // fraction slash
    {0x2047, {'\x3f', '\x3f'}, 2, false},  // double question mark
    {0x2048, {'\x3f', '\x21'}, 2, false},  // question exclamation mark
    {0x2049, {'\x21', '\x3f'}, 2, false},  // exclamation question mark
    {0x205F, {'\x20'}, 1, false},  // medium mathematical space
    {0x2060, {}, 0, false},  // word joiner
    {0x2061, {}, 0, false},  // function application
    {0x2062, {}, 0, false},  // invisible times
    {0x2063, {}, 0, false},  // invisible separator
    {0x2064, {}, 0, false},  // invisible plus
    {0x2066, {}, 0, false},  // left-to-right isolate
    {0x2067, {}, 0, false},  // right-to-left isolate
    {0x2068, {}, 0, false},  // first strong isolate
    {0x2069, {}, 0, false},  // pop directional isolate
    {0x206A, {}, 0, false},  // inhibit symmetric swapping
    {0x206B, {}, 0, false},  // activate symmetric swapping
    {0x206C, {}, 0, false},  // inhibit arabic form shaping
    {0x206D, {}, 0, false},  // activate arabic form shaping
    {0x206E, {}, 0, false},  // national digit shapes
    {0x206F, {}, 0, false},  // nominal digit shapes
    {0x2070, {'\x30'}, 1, false},  // superscript zero
    {0x2071, {'\x69'}, 1, false},  // superscript latin small letter i
    {0x2074, {'\x34'}, 1, false},  // superscript four
    {0x2075, {'\x35'}, 1, false},  // superscript five
    {0x2076, {'\x36'}, 1, false},  // superscript six
    {0x2077, {'\x37'}, 1, false},  // superscript seven
    {0x2078, {'\x38'}, 1, false},  // superscript eight
    {0x2079, {'\x39'}, 1, false},  // superscript nine
    {0x207A, {'\x2b'}, 1, false},  // superscript plus sign
    {0x207B, {'\x2d'}, 1, false},  // superscript minus
    {0x207C, {'\x3d'}, 1, false},  // superscript equals sign
    {0x207D, {'\x28'}, 1, false},  // superscript left parenthesis
    {0x207E, {'\x29'}, 1, false},  // superscript right parenthesis
    {0x207F, {'\xfc'}, 1, false},  // superscript latin small letter n
    {0x2080, {'\x30'}, 1, false},  // subscript zero
    {0x2081, {'\x31'}, 1, false},  // subscript one
    {0x2082, {'\x32'}, 1, false},  // subscript two
    {0x2083, {'\x33'}, 1, false},  // subscript three
    {0x2084, {'\x34'}, 1, false},  // subscript four
    {0x2085, {'\x35'}, 1, false},  // subscript five
    {0x2086, {'\x36'}, 1, false},  // subscript six
    {0x2087, {'\x37'}, 1, false},  // subscript seven
    {0x2088, {'\x38'}, 1, false},  // subscript eight
    {0x2089, {'\x39'}, 1, false},  // subscript nine
    {0x208A, {'\x2b'}, 1, false},  // subscript plus sign
    {0x208B, {'\x2d'}, 1, false},  // subscript minus
    {0x208C, {'\x3d'}, 1, false},  // subscript equals sign
    {0x208D, {'\x28'}, 1, false},  // subscript left parenthesis
    {0x208E, {'\x29'}, 1, false},  // subscript right parenthesis
    {0x2090, {'\x61'}, 1, false},  // latin subscript small letter a
    {0x2091, {'\x65'}, 1, false},  // latin subscript small letter e
    {0x2092, {'\x6f'}, 1, false},  // latin subscript small letter o
    {0x2093, {'\x78'}, 1, false},  // latin subscript small letter x
    {0x2094, {'\x65'}, 1, false},  // latin subscript small letter schwa
    {0x2095, {'\x68'}, 1, false},  // latin subscript small letter h
    {0x2096, {'\x6b'}, 1, false},  // latin subscript small letter k
    {0x2097, {'\x6c'}, 1, false},  // latin subscript small letter l
    {0x2098, {'\x6d'}, 1, false},  // latin subscript small letter m
    {0x2099, {'\x6e'}, 1, false},  // latin subscript small letter n
    {0x209A, {'\x70'}, 1, false},  // latin subscript small letter p
    {0x209B, {'\x73'}, 1, false},  // latin subscript small letter s
    {0x209C, {'\x74'}, 1, false},  // latin subscript small letter t
    {0x20A7, {'\x9e'}, 1, false},  // peseta sign
    {0x20A8, {'\x52', '\x73'}, 2, false},  // rupee sign
    {0x20AC, {'\x45', '\x55', '\x52'}, 3, false},  // euro sign
    {0x20D0, {}, 0, true},  // combining left harpoon above
    {0x20D1, {}, 0, true},  // combining right harpoon above
    {0x20D2, {}, 0, true},  // combining long vertical line overlay
    {0x20D3, {}, 0, true},  // combining short vertical line overlay
    {0x20D4, {}, 0, true},  // combining anticlockwise arrow above
    {0x20D5, {}, 0, true},  // combining clockwise arrow above
    {0x20D6, {}, 0, true},  // combining left arrow above
    {0x20D7, {}, 0, true},  // combining right arrow above
    {0x20D8, {}, 0, true},  // combining ring overlay
    {0x20D9, {}, 0, true},  // combining clockwise ring overlay
    {0x20DA, {}, 0, true},  // combining anticlockwise ring overlay
    {0x20DB, {}, 0, true},  // combining three dots above
    {0x20DC, {}, 0, true},  // combining four dots above
    {0x20DD, {}, 0, true},  // combining enclosing circle
    {0x20DE, {}, 0, true},  // combining enclosing square
    {0x20DF, {}, 0, true},  // combining enclosing diamond
    {0x20E0, {}, 0, true},  // combining enclosing circle backslash
    {0x20E1, {}, 0, true},  // combining left right arrow above
    {0x20E2, {}, 0, true},  // combining enclosing screen
    {0x20E3, {}, 0, true},  // combining enclosing keycap
    {0x20E4, {}, 0, true},  // combining enclosing upward pointing triangle
    {0x20E5, {}, 0, true},  // combining reverse solidus overlay
    {0x20E6, {}, 0, true},  // combining double vertical stroke overlay
    {0x20E7, {}, 0, true},  // combining annuity symbol
    {0x20E8, {}, 0, true},  // combining triple underdot
    {0x20E9, {}, 0, true},  // combining wide bridge above
    {0x20EA, {}, 0, true},  // combining leftwards arrow overlay
    {0x20EB, {}, 0, true},  // combining long double solidus overlay
    {0x20EC, {}, 0, true},  // combining rightwards harpoon with barb downwards
    {0x20ED, {}, 0, true},  // combining leftwards harpoon with barb downwards
    {0x20EE, {}, 0, true},  // combining left arrow below
    {0x20EF, {}, 0, true},  // combining right arrow below
    {0x20F0, {}, 0, true},  // combining asterisk above
    {0x2100, {'\x61', '\x2f', '\x63'}, 3, false},  // account of
    {0x2101, {'\x61', '\x2f', '\x73'}, 3, false},  // addressed to the subject
    {0x2102, {'\x43'}, 1, false},  // double-struck capital c
    {0x2103, {'\xf8', '\x43'}, 2, false},  // degree celsius
    {0x2105, {'\x63', '\x2f', '\x6f'}, 3, false},  // care of
    {0x2106, {'\x63', '\x2f', '\x75'}, 3, false},  // cada una
    {0x2109, {'\xf8', '\x46'}, 2, false},  // degree fahrenheit
    {0x210A, {'\x67'}, 1, false},  // script small g
    {0x210B, {'\x48'}, 1, false},  // script capital h
    {0x210C, {'\x48'}, 1, false},  // black-letter capital h
    {0x210D, {'\x48'}, 1, false},  // double-struck capital h
    {0x210E, {'\x68'}, 1, false},  // planck constant
    {0x210F, {'\x68'}, 1, false},  // planck constant over two pi
    {0x2110, {'\x49'}, 1, false},  // script capital i
    {0x2111, {'\x49'}, 1, false},  // black-letter capital i
    {0x2112, {'\x4c'}, 1, false},  // script capital l
    {0x2113, {'\x6c'}, 1, false},  // script small l
    {0x2115, {'\x4e'}, 1, false},  // double-struck capital n
    {0x2116, {'\x4e', '\x6f'}, 2, false},  // numero sign
    {0x2119, {'\x50'}, 1, false},  // double-struck capital p
    {0x211A, {'\x51'}, 1, false},  // double-struck capital q
    {0x211B, {'\x52'}, 1, false},  // script capital r
    {0x211C, {'\x52'}, 1, false},  // black-letter capital r
    {0x211D, {'\x52'}, 1, false},  // double-struck capital r
    {0x2120, {'\x53', '\x4d'}, 2, false},  // service mark
    {0x2121, {'\x54', '\x45', '\x4c'}, 3, false},  // telephone sign
    {0x2122, {'\x54', '\x4d'}, 2, false},  // trade mark sign
    {0x2124, {'\x5a'}, 1, false},  // double-struck capital z
    {0x2126, {'\xea'}, 1, false},  // ohm sign
    {0x2128, {'\x5a'}, 1, false},  // black-letter capital z
    {0x212A, {'\x4b'}, 1, false},  // kelvin sign
    {0x212B, {'\x8f'}, 1, false},  // angstrom sign
    {0x212C, {'\x42'}, 1, false},  // script capital b
    {0x212D, {'\x43'}, 1, false},  // black-letter capital c
    {0x212F, {'\x65'}, 1, false},  // script small e
    {0x2130, {'\x45'}, 1, false},  // script capital e
    {0x2131, {'\x46'}, 1, false},  // script capital f
    {0x2133, {'\x4d'}, 1, false},  // script capital m
    {0x2134, {'\x6f'}, 1, false},  // script small o
    {0x2139, {'\x69'}, 1, false},  // information source
    {0x213B, {'\x46', '\x41', '\x58'}, 3, false},  // facsimile sign
    {0x213C, {'\xe3'}, 1, false},  // double-struck small pi
    {0x213E, {'\xe2'}, 1, false},  // double-struck capital gamma
    {0x2145, {'\x44'}, 1, false},  // double-struck italic capital d
    {0x2146, {'\x64'}, 1, false},  // double-struck italic small d
    {0x2147, {'\x65'}, 1, false},  // double-struck italic small e
    {0x2148, {'\x69'}, 1, false},  // double-struck italic small i
    {0x2149, {'\x6a'}, 1, false},  // double-struck italic small j
    {0x2150, {'\x31', '\x2f', '\x37'}, 3, false},  // vulgar fraction one seventh
    {0x2151, {'\x31', '\x2f', '\x39'}, 3, false},  // vulgar fraction one ninth
    {0x2153, {'\x31', '\x2f', '\x33'}, 3, false},  // vulgar fraction one third
    {0x2154, {'\x32', '\x2f', '\x33'}, 3, false},  // vulgar fraction two thirds
    {0x2155, {'\x31', '\x2f', '\x35'}, 3, false},  // vulgar fraction one fifth
    {0x2156, {'\x32', '\x2f', '\x35'}, 3, false},  // vulgar fraction two fifths
    {0x2157, {'\x33', '\x2f', '\x35'}, 3, false},  // vulgar fraction three fifths
    {0x2158, {'\x34', '\x2f', '\x35'}, 3, false},  // vulgar fraction four fifths
    {0x2159, {'\x31', '\x2f', '\x36'}, 3, false},  // vulgar fraction one sixth
    {0x215A, {'\x35', '\x2f', '\x36'}, 3, false},  // vulgar fraction five sixths
    {0x215B, {'\x31', '\x2f', '\x38'}, 3, false},  // vulgar fraction one eighth
    {0x215C, {'\x33', '\x2f', '\x38'}, 3, false},  // vulgar fraction three eighths
    {0x215D, {'\x35', '\x2f', '\x38'}, 3, false},  // vulgar fraction five eighths
    {0x215E, {'\x37', '\x2f', '\x38'}, 3, false},  // vulgar fraction seven eighths
    {0x215F, {'\x31', '\x2f'}, 2, false},  // fraction numerator one
    {0x2160, {'\x49'}, 1, false},  // roman numeral one
    {0x2161, {'\x49', '\x49'}, 2, false},  // roman numeral two
    {0x2162, {'\x49', '\x49', '\x49'}, 3, false},  // roman numeral three
    {0x2163, {'\x49', '\x56'}, 2, false},  // roman numeral four
    {0x2164, {'\x56'}, 1, false},  // roman numeral five
    {0x2165, {'\x56', '\x49'}, 2, false},  // roman numeral six
    {0x2166, {'\x56', '\x49', '\x49'}, 3, false},  // roman numeral seven
    {0x2168, {'\x49', '\x58'}, 2, false},  // roman numeral nine
    {0x2169, {'\x58'}, 1, false},  // roman numeral ten
    {0x216A, {'\x58', '\x49'}, 2, false},  // roman numeral eleven
    {0x216B, {'\x58', '\x49', '\x49'}, 3, false},  // roman numeral twelve
    {0x216C, {'\x4c'}, 1, false},  // roman numeral fifty
    {0x216D, {'\x43'}, 1, false},  // roman numeral one hundred
    {0x216E, {'\x44'}, 1, false},  // roman numeral five hundred
    {0x216F, {'\x4d'}, 1, false},  // roman numeral one thousand
    {0x2170, {'\x69'}, 1, false},  // small roman numeral one
    {0x2171, {'\x69', '\x69'}, 2, false},  // small roman numeral two
    {0x2172, {'\x69', '\x69', '\x69'}, 3, false},  // small roman numeral three
    {0x2173, {'\x69', '\x76'}, 2, false},  // small roman numeral four
    {0x2174, {'\x76'}, 1, false},  // small roman numeral five
    {0x2175, {'\x76', '\x69'}, 2, false},  // small roman numeral six
    {0x2176, {'\x76', '\x69', '\x69'}, 3, false},  // small roman numeral seven
    {0x2178, {'\x69', '\x78'}, 2, false},  // small roman numeral nine
    {0x2179, {'\x78'}, 1, false},  // small roman numeral ten
    {0x217A, {'\x78', '\x69'}, 2, false},  // small roman numeral eleven
    {0x217B, {'\x78', '\x69', '\x69'}, 3, false},  // small roman numeral twelve
    {0x217C, {'\x6c'}, 1, false},  // small roman numeral fifty
    {0x217D, {'\x63'}, 1, false},  // small roman numeral one hundred
    {0x217E, {'\x64'}, 1, false},  // small roman numeral five hundred
    {0x217F, {'\x6d'}, 1, false},  // small roman numeral one thousand
    {0x2189, {'\x30', '\x2f', '\x33'}, 3, false},  // vulgar fraction zero thirds
    {0x2190, {'\x3c', '\x2d'}, 2, false},  // leftwards arrow
    {0x2192, {'\x2d', '\x3e'}, 2, false},  // rightwards arrow
    {0x2212, {'\x2d'}, 1, false},  // minus sign
    {0x2219, {'\xf9'}, 1, false},  // bullet operator
    {0x221A, {'\xfb'}, 1, false},  // square root
    {0x221E, {'\xec'}, 1, false},  // infinity
    {0x2229, {'\xef'}, 1, false},  // intersection
    {0x2248, {'\xf7'}, 1, false},  // almost equal to
    {0x2261, {'\xf0'}, 1, false},  // identical to
    {0x2264, {'\xf3'}, 1, false},  // less-than or equal to
    {0x2265, {'\xf2'}, 1, false},  // greater-than or equal to
    {0x2310, {'\xa9'}, 1, false},  // reversed not sign
    {0x2320, {'\xf4'}, 1, false},  // top half integral
    {0x2321, {'\xf5'}, 1, false},  // bottom half integral
    {0x2474, {'\x28', '\x31', '\x29'}, 3, false},  // parenthesized digit one
    {0x2475, {'\x28', '\x32', '\x29'}, 3, false},  // parenthesized digit two
    {0x2476, {'\x28', '\x33', '\x29'}, 3, false},  // parenthesized digit three
    {0x2477, {'\x28', '\x34', '\x29'}, 3, false},  // parenthesized digit four
    {0x2478, {'\x28', '\x35', '\x29'}, 3, false},  // parenthesized digit five
    {0x2479, {'\x28', '\x36', '\x29'}, 3, false},  // parenthesized digit six
    {0x247A, {'\x28', '\x37', '\x29'}, 3, false},  // parenthesized digit seven
    {0x247B, {'\x28', '\x38', '\x29'}, 3, false},  // parenthesized digit eight
    {0x247C, {'\x28', '\x39', '\x29'}, 3, false},  // parenthesized digit nine
    {0x2488, {'\x31', '\x2e'}, 2, false},  // digit one full stop
    {0x2489, {'\x32', '\x2e'}, 2, false},  // digit two full stop
    {0x248A, {'\x33', '\x2e'}, 2, false},  // digit three full stop
    {0x248B, {'\x34', '\x2e'}, 2, false},  // digit four full stop
    {0x248C, {'\x35', '\x2e'}, 2, false},  // digit five full stop
    {0x248D, {'\x36', '\x2e'}, 2, false},  // digit six full stop
    {0x248E, {'\x37', '\x2e'}, 2, false},  // digit seven full stop
    {0x248F, {'\x38', '\x2e'}, 2, false},  // digit eight full stop
    {0x2490, {'\x39', '\x2e'}, 2, false},  // digit nine full stop
    {0x2491, {'\x31', '\x30', '\x2e'}, 3, false},  // number ten full stop
    {0x2492, {'\x31', '\x31', '\x2e'}, 3, false},  // number eleven full stop
    {0x2493, {'\x31', '\x32', '\x2e'}, 3, false},  // number twelve full stop
    {0x2494, {'\x31', '\x33', '\x2e'}, 3, false},  // number thirteen full stop
    {0x2495, {'\x31', '\x34', '\x2e'}, 3, false},  // number fourteen full stop
    {0x2496, {'\x31', '\x35', '\x2e'}, 3, false},  // number fifteen full stop
    {0x2497, {'\x31', '\x36', '\x2e'}, 3, false},  // number sixteen full stop
    {0x2498, {'\x31', '\x37', '\x2e'}, 3, false},  // number seventeen full stop
    {0x2499, {'\x31', '\x38', '\x2e'}, 3, false},  // number eighteen full stop
    {0x249A, {'\x31', '\x39', '\x2e'}, 3, false},  // number nineteen full stop
    {0x249B, {'\x32', '\x30', '\x2e'}, 3, false},  // number twenty full stop
    {0x249C, {'\x28', '\x61', '\x29'}, 3, false},  // parenthesized latin small letter a
    {0x249D, {'\x28', '\x62', '\x29'}, 3, false},  // parenthesized latin small letter b
    {0x249E, {'\x28', '\x63', '\x29'}, 3, false},  // parenthesized latin small letter c
    {0x249F, {'\x28', '\x64', '\x29'}, 3, false},  // parenthesized latin small letter d
    {0x24A0, {'\x28', '\x65', '\x29'}, 3, false},  // parenthesized latin small letter e
    {0x24A1, {'\x28', '\x66', '\x29'}, 3, false},  // parenthesized latin small letter f
    {0x24A2, {'\x28', '\x67', '\x29'}, 3, false},  // parenthesized latin small letter g
    {0x24A3, {'\x28', '\x68', '\x29'}, 3, false},  // parenthesized latin small letter h
    {0x24A4, {'\x28', '\x69', '\x29'}, 3, false},  // parenthesized latin small letter i
    {0x24A5, {'\x28', '\x6a', '\x29'}, 3, false},  // parenthesized latin small letter j
    {0x24A6, {'\x28', '\x6b', '\x29'}, 3, false},  // parenthesized latin small letter k
    {0x24A7, {'\x28', '\x6c', '\x29'}, 3, false},  // parenthesized latin small letter l
    {0x24A8, {'\x28', '\x6d', '\x29'}, 3, false},  // parenthesized latin small letter m
    {0x24A9, {'\x28', '\x6e', '\x29'}, 3, false},  // parenthesized latin small letter n
    {0x24AA, {'\x28', '\x6f', '\x29'}, 3, false},  // parenthesized latin small letter o
    {0x24AB, {'\x28', '\x70', '\x29'}, 3, false},  // parenthesized latin small letter p
    {0x24AC, {'\x28', '\x71', '\x29'}, 3, false},  // parenthesized latin small letter q
    {0x24AD, {'\x28', '\x72', '\x29'}, 3, false},  // parenthesized latin small letter r
    {0x24AE, {'\x28', '\x73', '\x29'}, 3, false},  // parenthesized latin small letter s
    {0x24AF, {'\x28', '\x74', '\x29'}, 3, false},  // parenthesized latin small letter t
    {0x24B0, {'\x28', '\x75', '\x29'}, 3, false},  // parenthesized latin small letter u
    {0x24B1, {'\x28', '\x76', '\x29'}, 3, false},  // parenthesized latin small letter v
    {0x24B2, {'\x28', '\x77', '\x29'}, 3, false},  // parenthesized latin small letter w
    {0x24B3, {'\x28', '\x78', '\x29'}, 3, false},  // parenthesized latin small letter x
    {0x24B4, {'\x28', '\x79', '\x29'}, 3, false},  // parenthesized latin small letter y
    {0x24B5, {'\x28', '\x7a', '\x29'}, 3, false},  // parenthesized latin small letter z
    {0x2500, {'\xc4'}, 1, false},  // box drawings light horizontal
    {0x2501, {'\xc4'}, 1, false},  // box drawings heavy horizontal
    {0x2502, {'\xb3'}, 1, false},  // box drawings light vertical
    {0x2503, {'\xb3'}, 1, false},  // box drawings heavy vertical
    {0x2504, {'\xc4'}, 1, false},  // box drawings light triple dash horizontal
    {0x2505, {'\xc4'}, 1, false},  // box drawings heavy triple dash horizontal
    {0x2506, {'\xb3'}, 1, false},  // box drawings light triple dash vertical
    {0x2507, {'\xb3'}, 1, false},  // box drawings heavy triple dash vertical
    {0x2508, {'\xc4'}, 1, false},  // box drawings light quadruple dash horizontal
    {0x2509, {'\xc4'}, 1, false},  // box drawings heavy quadruple dash horizontal
    {0x250A, {'\xb3'}, 1, false},  // box drawings light quadruple dash vertical
    {0x250B, {'\xb3'}, 1, false},  // box drawings heavy quadruple dash vertical
    {0x250C, {'\xda'}, 1, false},  // box drawings light down and right
    {0x250D, {'\xda'}, 1, false},  // box drawings down light and right heavy
    {0x250E, {'\xda'}, 1, false},  // box drawings down heavy and right light
    {0x250F, {'\xda'}, 1, false},  // box drawings heavy down and right
    {0x2510, {'\xbf'}, 1, false},  // box drawings light down and left
    {0x2511, {'\xbf'}, 1, false},  // box drawings down light and left heavy
    {0x2512, {'\xbf'}, 1, false},  // box drawings down heavy and left light
    {0x2513, {'\xbf'}, 1, false},  // box drawings heavy down and left
    {0x2514, {'\xc0'}, 1, false},  // box drawings light up and right
    {0x2515, {'\xc0'}, 1, false},  // box drawings up light and right heavy
    {0x2516, {'\xc0'}, 1, false},  // box drawings up heavy and right light
    {0x2517, {'\xc0'}, 1, false},  // box drawings heavy up and right
    {0x2518, {'\xd9'}, 1, false},  // box drawings light up and left
    {0x2519, {'\xd9'}, 1, false},  // box drawings up light and left heavy
    {0x251A, {'\xd9'}, 1, false},  // box drawings up heavy and left light
    {0x251B, {'\xd9'}, 1, false},  // box drawings heavy up and left
    {0x251C, {'\xc3'}, 1, false},  // box drawings light vertical and right
    {0x251D, {'\xc3'}, 1, false},  // box drawings vertical light and right heavy
    {0x251E, {'\xc3'}, 1, false},  // box drawings up heavy and right down light
    {0x251F, {'\xc3'}, 1, false},  // box drawings down heavy and right up light
    {0x2520, {'\xc3'}, 1, false},  // box drawings vertical heavy and right light
    {0x2521, {'\xc3'}, 1, false},  // box drawings down light and right up heavy
    {0x2522, {'\xc3'}, 1, false},  // box drawings up light and right down heavy
    {0x2523, {'\xc3'}, 1, false},  // box drawings heavy vertical and right
    {0x2524, {'\xb4'}, 1, false},  // box drawings light vertical and left
    {0x2525, {'\xb4'}, 1, false},  // box drawings vertical light and left heavy
    {0x2526, {'\xb4'}, 1, false},  // box drawings up heavy and left down light
    {0x2527, {'\xb4'}, 1, false},  // box drawings down heavy and left up light
    {0x2528, {'\xb4'}, 1, false},  // box drawings vertical heavy and left light
    {0x2529, {'\xb4'}, 1, false},  // box drawings down light and left up heavy
    {0x252A, {'\xb4'}, 1, false},  // box drawings up light and left down heavy
    {0x252B, {'\xb4'}, 1, false},  // box drawings heavy vertical and left
    {0x252C, {'\xc2'}, 1, false},  // box drawings light down and horizontal
    {0x252D, {'\xc2'}, 1, false},  // box drawings left heavy and right down light
    {0x252E, {'\xc2'}, 1, false},  // box drawings right heavy and left down light
    {0x252F, {'\xc2'}, 1, false},  // box drawings down light and horizontal heavy
    {0x2530, {'\xc2'}, 1, false},  // box drawings down heavy and horizontal light
    {0x2531, {'\xc2'}, 1, false},  // box drawings right light and left down heavy
    {0x2532, {'\xc2'}, 1, false},  // box drawings left light and right down heavy
    {0x2533, {'\xc2'}, 1, false},  // box drawings heavy down and horizontal
    {0x2534, {'\xc1'}, 1, false},  // box drawings light up and horizontal
    {0x2535, {'\xc1'}, 1, false},  // box drawings left heavy and right up light
    {0x2536, {'\xc1'}, 1, false},  // box drawings right heavy and left up light
    {0x2537, {'\xc1'}, 1, false},  // box drawings up light and horizontal heavy
    {0x2538, {'\xc1'}, 1, false},  // box drawings up heavy and horizontal light
    {0x2539, {'\xc1'}, 1, false},  // box drawings right light and left up heavy
    {0x253A, {'\xc1'}, 1, false},  // box drawings left light and right up heavy
    {0x253B, {'\xc1'}, 1, false},  // box drawings heavy up and horizontal
    {0x253C, {'\xc5'}, 1, false},  // box drawings light vertical and horizontal
    {0x253D, {'\xc5'}, 1, false},  // box drawings left heavy and right vertical light
    {0x253E, {'\xc5'}, 1, false},  // box drawings right heavy and left vertical light
    {0x253F, {'\xc5'}, 1, false},  // box drawings vertical light and horizontal heavy
    {0x2540, {'\xc5'}, 1, false},  // box drawings up heavy and down horizontal light
    {0x2541, {'\xc5'}, 1, false},  // box drawings down heavy and up horizontal light
    {0x2542, {'\xc5'}, 1, false},  // box drawings vertical heavy and horizontal light
    {0x2543, {'\xc5'}, 1, false},  // box drawings left up heavy and right down light
    {0x2544, {'\xc5'}, 1, false},  // box drawings right up heavy and left down light
    {0x2545, {'\xc5'}, 1, false},  // box drawings left down heavy and right up light
    {0x2546, {'\xc5'}, 1, false},  // box drawings right down heavy and left up light
    {0x2547, {'\xc5'}, 1, false},  // box drawings down light and up horizontal heavy
    {0x2548, {'\xc5'}, 1, false},  // box drawings up light and down horizontal heavy
    {0x2549, {'\xc5'}, 1, false},  // box drawings right light and left vertical heavy
    {0x254A, {'\xc5'}, 1, false},  // box drawings left light and right vertical heavy
    {0x254B, {'\xc5'}, 1, false},  // box drawings heavy vertical and horizontal
    {0x254C, {'\xc4'}, 1, false},  // box drawings light double dash horizontal
    {0x254D, {'\xc4'}, 1, false},  // box drawings heavy double dash horizontal
    {0x254E, {'\xb3'}, 1, false},  // box drawings light double dash vertical
    {0x254F, {'\xb3'}, 1, false},  // box drawings heavy double dash vertical
    {0x2550, {'\xcd'}, 1, false},  // box drawings double horizontal
    {0x2551, {'\xba'}, 1, false},  // box drawings double vertical
    {0x2552, {'\xd5'}, 1, false},  // box drawings down single and right double
    {0x2553, {'\xd6'}, 1, false},  // box drawings down double and right single
    {0x2554, {'\xc9'}, 1, false},  // box drawings double down and right
    {0x2555, {'\xb8'}, 1, false},  // box drawings down single and left double
    {0x2556, {'\xb7'}, 1, false},  // box drawings down double and left single
    {0x2557, {'\xbb'}, 1, false},  // box drawings double down and left
    {0x2558, {'\xd4'}, 1, false},  // box drawings up single and right double
    {0x2559, {'\xd3'}, 1, false},  // box drawings up double and right single
    {0x255A, {'\xc8'}, 1, false},  // box drawings double up and right
    {0x255B, {'\xbe'}, 1, false},  // box drawings up single and left double
    {0x255C, {'\xbd'}, 1, false},  // box drawings up double and left single
    {0x255D, {'\xbc'}, 1, false},  // box drawings double up and left
    {0x255E, {'\xc6'}, 1, false},  // box drawings vertical single and right double
    {0x255F, {'\xc7'}, 1, false},  // box drawings vertical double and right single
    {0x2560, {'\xcc'}, 1, false},  // box drawings double vertical and right
    {0x2561, {'\xb5'}, 1, false},  // box drawings vertical single and left double
    {0x2562, {'\xb6'}, 1, false},  // box drawings vertical double and left single
    {0x2563, {'\xb9'}, 1, false},  // box drawings double vertical and left
    {0x2564, {'\xd1'}, 1, false},  // box drawings down single and horizontal double
    {0x2565, {'\xd2'}, 1, false},  // box drawings down double and horizontal single
    {0x2566, {'\xcb'}, 1, false},  // box drawings double down and horizontal
    {0x2567, {'\xcf'}, 1, false},  // box drawings up single and horizontal double
    {0x2568, {'\xd0'}, 1, false},  // box drawings up double and horizontal single
    {0x2569, {'\xca'}, 1, false},  // box drawings double up and horizontal
    {0x256A, {'\xd8'}, 1, false},  // box drawings vertical single and horizontal double
    {0x256B, {'\xd7'}, 1, false},  // box drawings vertical double and horizontal single
    {0x256C, {'\xce'}, 1, false},  // box drawings double vertical and horizontal
    {0x256D, {'\xda'}, 1, false},  // box drawings light arc down and right
    {0x256E, {'\xbf'}, 1, false},  // box drawings light arc down and left
    {0x256F, {'\xd9'}, 1, false},  // box drawings light arc up and left
    {0x2570, {'\xc0'}, 1, false},  // box drawings light arc up and right
    {0x2574, {'\xc4'}, 1, false},  // box drawings light left
    {0x2575, {'\xb3'}, 1, false},  // box drawings light up
    {0x2576, {'\xc4'}, 1, false},  // box drawings light right
    {0x2577, {'\xb3'}, 1, false},  // box drawings light down
    {0x2578, {'\xc4'}, 1, false},  // box drawings heavy left
    {0x2579, {'\xb3'}, 1, false},  // box drawings heavy up
    {0x257A, {'\xc4'}, 1, false},  // box drawings heavy right
    {0x257B, {'\xb3'}, 1, false},  // box drawings heavy down
    {0x257C, {'\xc4'}, 1, false},  // box drawings light left and heavy right
    {0x257D, {'\xb3'}, 1, false},  // box drawings light up and heavy down
    {0x257E, {'\xc4'}, 1, false},  // box drawings heavy left and light right
    {0x257F, {'\xb3'}, 1, false},  // box drawings heavy up and light down
    {0x2580, {'\xdf'}, 1, false},  // upper half block
    {0x2584, {'\xdc'}, 1, false},  // lower half block
    {0x2588, {'\xdb'}, 1, false},  // full block
    {0x258C, {'\xdd'}, 1, false},  // left half block
    {0x2590, {'\xde'}, 1, false},  // right half block
    {0x2591, {'\xb0'}, 1, false},  // light shade
    {0x2592, {'\xb1'}, 1, false},  // medium shade
    {0x2593, {'\xb2'}, 1, false},  // dark shade
    {0x25A0, {'\xfe'}, 1, false},  // black square
    {0x2605, {'\x2a'}, 1, false},  // black star
    {0x2606, {'\x2a'}, 1, false},  // white star
    {0x2A74, {'\x3a', '\x3a', '\x3d'}, 3, false},  // double colon equal
    {0x2A75, {'\x3d', '\x3d'}, 2, false},  // two consecutive equals signs
    {0x2A76, {'\x3d', '\x3d', '\x3d'}, 3, false},  // three consecutive equals signs
    {0x2C60, {'\x4c'}, 1, false},  // latin capital letter l with double bar
    {0x2C61, {'\x6c'}, 1, false},  // latin small letter l with double bar
    {0x2C62, {'\x4c'}, 1, false},  // latin capital letter l with middle tilde
    {0x2C63, {'\x50'}, 1, false},  // latin capital letter p with stroke
    {0x2C64, {'\x52'}, 1, false},  // latin capital letter r with tail
    {0x2C65, {'\x61'}, 1, false},  // latin small letter a with stroke
    {0x2C66, {'\x74'}, 1, false},  // latin small letter t with diagonal stroke
    {0x2C67, {'\x48'}, 1, false},  // latin capital letter h with descender
    {0x2C68, {'\x68'}, 1, false},  // latin small letter h with descender
    {0x2C69, {'\x4b'}, 1, false},  // latin capital letter k with descender
    {0x2C6A, {'\x6b'}, 1, false},  // latin small letter k with descender
    {0x2C6B, {'\x5a'}, 1, false},  // latin capital letter z with descender
    {0x2C6C, {'\x7a'}, 1, false},  // latin small letter z with descender
    {0x2C6E, {'\x4d'}, 1, false},  // latin capital letter m with hook
    {0x2C71, {'\x76'}, 1, false},  // latin small letter v with right hook
    {0x2C72, {'\x57'}, 1, false},  // latin capital letter w with hook
    {0x2C73, {'\x77'}, 1, false},  // latin small letter w with hook
    {0x2C74, {'\x76'}, 1, false},  // latin small letter v with curl
    {0x2C78, {'\x65'}, 1, false},  // latin small letter e with notch
    {0x2C7A, {'\x6f'}, 1, false},  // latin small letter o with low ring inside
    {0x2C7C, {'\x6a'}, 1, false},  // latin subscript small letter j
    {0x2C7D, {'\x56'}, 1, false},  // modifier letter capital v
    {0x2C7E, {'\x53'}, 1, false},  // latin capital letter s with swash tail
    {0x2C7F, {'\x5a'}, 1, false},  // latin capital letter z with swash tail
    {0x2CEF, {}, 0, true},  // coptic combining ni above
    {0x2CF0, {}, 0, true},  // coptic combining spiritus asper
    {0x2CF1, {}, 0, true},  // coptic combining spiritus lenis
    {0x2D7F, {}, 0, true},  // tifinagh consonant joiner
    {0x2DE0, {}, 0, true},  // combining cyrillic letter be
    {0x2DE1, {}, 0, true},  // combining cyrillic letter ve
    {0x2DE2, {}, 0, true},  // combining cyrillic letter ghe
    {0x2DE3, {}, 0, true},  // combining cyrillic letter de
    {0x2DE4, {}, 0, true},  // combining cyrillic letter zhe
    {0x2DE5, {}, 0, true},  // combining cyrillic letter ze
    {0x2DE6, {}, 0, true},  // combining cyrillic letter ka
    {0x2DE7, {}, 0, true},  // combining cyrillic letter el
    {0x2DE8, {}, 0, true},  // combining cyrillic letter em
    {0x2DE9, {}, 0, true},  // combining cyrillic letter en
    {0x2DEA, {}, 0, true},  // combining cyrillic letter o
    {0x2DEB, {}, 0, true},  // combining cyrillic letter pe
    {0x2DEC, {}, 0, true},  // combining cyrillic letter er
    {0x2DED, {}, 0, true},  // combining cyrillic letter es
    {0x2DEE, {}, 0, true},  // combining cyrillic letter te
    {0x2DEF, {}, 0, true},  // combining cyrillic letter ha
    {0x2DF0, {}, 0, true},  // combining cyrillic letter tse
    {0x2DF1, {}, 0, true},  // combining cyrillic letter che
    {0x2DF2, {}, 0, true},  // combining cyrillic letter sha
    {0x2DF3, {}, 0, true},  // combining cyrillic letter shcha
    {0x2DF4, {}, 0, true},  // combining cyrillic letter fita
    {0x2DF5, {}, 0, true},  // combining cyrillic letter es-te
    {0x2DF6, {}, 0, true},  // combining cyrillic letter a
    {0x2DF7, {}, 0, true},  // combining cyrillic letter ie
    {0x2DF8, {}, 0, true},  // combining cyrillic letter djerv
    {0x2DF9, {}, 0, true},  // combining cyrillic letter monograph uk
    {0x2DFA, {}, 0, true},  // combining cyrillic letter yat
    {0x2DFB, {}, 0, true},  // combining cyrillic letter yu
    {0x2DFC, {}, 0, true},  // combining cyrillic letter iotified a
    {0x2DFD, {}, 0, true},  // combining cyrillic letter little yus
    {0x2DFE, {}, 0, true},  // combining cyrillic letter big yus
    {0x2DFF, {}, 0, true},  // combining cyrillic letter iotified big yus
    {0x3000, {'\x20'}, 1, false},  // ideographic space
    {0x302A, {}, 0, true},  // ideographic level tone mark
    {0x302B, {}, 0, true},  // ideographic rising tone mark
    {0x302C, {}, 0, true},  // ideographic departing tone mark
    {0x302D, {}, 0, true},  // ideographic entering tone mark
    {0x3099, {}, 0, true},  // combining katakana-hiragana voiced sound mark
    {0x309A, {}, 0, true},  // combining katakana-hiragana semi-voiced sound mark
    {0xA66F, {}, 0, true},  // combining cyrillic vzmet
    {0xA670, {}, 0, true},  // combining cyrillic ten millions sign
    {0xA671, {}, 0, true},  // combining cyrillic hundred millions sign
    {0xA672, {}, 0, true},  // combining cyrillic thousand millions sign
    {0xA674, {}, 0, true},  // combining cyrillic letter ukrainian ie
    {0xA675, {}, 0, true},  // combining cyrillic letter i
    {0xA676, {}, 0, true},  // combining cyrillic letter yi
    {0xA677, {}, 0, true},  // combining cyrillic letter u
    {0xA678, {}, 0, true},  // combining cyrillic letter hard sign
    {0xA679, {}, 0, true},  // combining cyrillic letter yeru
    {0xA67A, {}, 0, true},  // combining cyrillic letter soft sign
    {0xA67B, {}, 0, true},  // combining cyrillic letter omega
    {0xA67C, {}, 0, true},  // combining cyrillic kavyka
    {0xA67D, {}, 0, true},  // combining cyrillic payerok
    {0xA69E, {}, 0, true},  // combining cyrillic letter ef
    {0xA69F, {}, 0, true},  // combining cyrillic letter iotified e
    {0xA6F0, {}, 0, true},  // bamum combining mark koqndon
    {0xA6F1, {}, 0, true},  // bamum combining mark tukwentis
    {0xA740, {'\x4b'}, 1, false},  // latin capital letter k with stroke
    {0xA741, {'\x6b'}, 1, false},  // latin small letter k with stroke
    {0xA742, {'\x4b'}, 1, false},  // latin capital letter k with diagonal stroke
    {0xA743, {'\x6b'}, 1, false},  // latin small letter k with diagonal stroke
    {0xA744, {'\x4b'}, 1, false},  // latin capital letter k with stroke and diagonal stroke
    {0xA745, {'\x6b'}, 1, false},  // latin small letter k with stroke and diagonal stroke
    {0xA748, {'\x4c'}, 1, false},  // latin capital letter l with high stroke
    {0xA749, {'\x6c'}, 1, false},  // latin small letter l with high stroke
    {0xA74A, {'\x4f'}, 1, false},  // latin capital letter o with long stroke overlay
    {0xA74B, {'\x6f'}, 1, false},  // latin small letter o with long stroke overlay
    {0xA74C, {'\x4f'}, 1, false},  // latin capital letter o with loop
    {0xA74D, {'\x6f'}, 1, false},  // latin small letter o with loop
    {0xA750, {'\x50'}, 1, false},  // latin capital letter p with stroke through descender
    {0xA751, {'\x70'}, 1, false},  // latin small letter p with stroke through descender
    {0xA752, {'\x50'}, 1, false},  // latin capital letter p with flourish
    {0xA753, {'\x70'}, 1, false},  // latin small letter p with flourish
    {0xA754, {'\x50'}, 1, false},  // latin capital letter p with squirrel tail
    {0xA755, {'\x70'}, 1, false},  // latin small letter p with squirrel tail
    {0xA756, {'\x51'}, 1, false},  // latin capital letter q with stroke through descender
    {0xA757, {'\x71'}, 1, false},  // latin small letter q with stroke through descender
    {0xA758, {'\x51'}, 1, false},  // latin capital letter q with diagonal stroke
    {0xA759, {'\x71'}, 1, false},  // latin small letter q with diagonal stroke
    {0xA75E, {'\x56'}, 1, false},  // latin capital letter v with diagonal stroke
    {0xA75F, {'\x76'}, 1, false},  // latin small letter v with diagonal stroke
    {0xA764, {'\x54', '\x48'}, 2, false},  // latin capital letter thorn with stroke
    {0xA765, {'\x74', '\x68'}, 2, false},  // latin small letter thorn with stroke
    {0xA766, {'\x54', '\x48'}, 2, false},  // latin capital letter thorn with stroke through descender
    {0xA767, {'\x74', '\x68'}, 2, false},  // latin small letter thorn with stroke through descender
    {0xA78E, {'\x6c'}, 1, false},  // latin small letter l with retroflex hook and belt
    {0xA790, {'\x4e'}, 1, false},  // latin capital letter n with descender
    {0xA791, {'\x6e'}, 1, false},  // latin small letter n with descender
    {0xA792, {'\x43'}, 1, false},  // latin capital letter c with bar
    {0xA793, {'\x63'}, 1, false},  // latin small letter c with bar
    {0xA794, {'\x63'}, 1, false},  // latin small letter c with palatal hook
    {0xA795, {'\x68'}, 1, false},  // latin small letter h with palatal hook
    {0xA796, {'\x42'}, 1, false},  // latin capital letter b with flourish
    {0xA797, {'\x62'}, 1, false},  // latin small letter b with flourish
    {0xA798, {'\x46'}, 1, false},  // latin capital letter f with stroke
    {0xA799, {'\x66'}, 1, false},  // latin small letter f with stroke
    {0xA7A0, {'\x47'}, 1, false},  // latin capital letter g with oblique stroke
    {0xA7A1, {'\x67'}, 1, false},  // latin small letter g with oblique stroke
    {0xA7A2, {'\x4b'}, 1, false},  // latin capital letter k with oblique stroke
    {0xA7A3, {'\x6b'}, 1, false},  // latin small letter k with oblique stroke
    {0xA7A4, {'\x4e'}, 1, false},  // latin capital letter n with oblique stroke
    {0xA7A5, {'\x6e'}, 1, false},  // latin small letter n with oblique stroke
    {0xA7A6, {'\x52'}, 1, false},  // latin capital letter r with oblique stroke
    {0xA7A7, {'\x72'}, 1, false},  // latin small letter r with oblique stroke
    {0xA7A8, {'\x53'}, 1, false},  // latin capital letter s with oblique stroke
    {0xA7A9, {'\x73'}, 1, false},  // latin small letter s with oblique stroke
    {0xA7AA, {'\x48'}, 1, false},  // latin capital letter h with hook
    {0xA7AD, {'\x4c'}, 1, false},  // latin capital letter l with belt
    {0xA7B2, {'\x4a'}, 1, false},  // latin capital letter j with crossed-tail
    {0xA7B8, {'\x55'}, 1, false},  // latin capital letter u with stroke
    {0xA7B9, {'\x75'}, 1, false},  // latin small letter u with stroke
    {0xA7C4, {'\x43'}, 1, false},  // latin capital letter c with palatal hook
    {0xA7C5, {'\x53'}, 1, false},  // latin capital letter s with hook
    {0xA7C6, {'\x5a'}, 1, false},  // latin capital letter z with palatal hook
    {0xA7C7, {'\x44'}, 1, false},  // latin capital letter d with short stroke overlay
    {0xA7C8, {'\x64'}, 1, false},  // latin small letter d with short stroke overlay
    {0xA7C9, {'\x53'}, 1, false},  // latin capital letter s with short stroke overlay
    {0xA7CA, {'\x73'}, 1, false},  // latin small letter s with short stroke overlay
    {0xA7F2, {'\x43'}, 1, false},  // modifier letter capital c
    {0xA7F3, {'\x46'}, 1, false},  // modifier letter capital f
    {0xA7F4, {'\x51'}, 1, false},  // modifier letter capital q
    {0xA7F8, {'\x48'}, 1, false},  // modifier letter capital h with stroke
    {0xA7F9, {'\x6f', '\x65'}, 2, false},  // modifier letter small ligature oe
    {0xA802, {}, 0, true},  // syloti nagri sign dvisvara
    {0xA806, {}, 0, true},  // syloti nagri sign hasanta
    {0xA80B, {}, 0, true},  // syloti nagri sign anusvara
    {0xA825, {}, 0, true},  // syloti nagri vowel sign u
    {0xA826, {}, 0, true},  // syloti nagri vowel sign e
    {0xA82C, {}, 0, true},  // syloti nagri sign alternate hasanta
    {0xA8C4, {}, 0, true},  // saurashtra sign virama
    {0xA8C5, {}, 0, true},  // saurashtra sign candrabindu
    {0xA8E0, {}, 0, true},  // combining devanagari digit zero
    {0xA8E1, {}, 0, true},  // combining devanagari digit one
    {0xA8E2, {}, 0, true},  // combining devanagari digit two
    {0xA8E3, {}, 0, true},  // combining devanagari digit three
    {0xA8E4, {}, 0, true},  // combining devanagari digit four
    {0xA8E5, {}, 0, true},  // combining devanagari digit five
    {0xA8E6, {}, 0, true},  // combining devanagari digit six
    {0xA8E7, {}, 0, true},  // combining devanagari digit seven
    {0xA8E8, {}, 0, true},  // combining devanagari digit eight
    {0xA8E9, {}, 0, true},  // combining devanagari digit nine
    {0xA8EA, {}, 0, true},  // combining devanagari letter a
    {0xA8EB, {}, 0, true},  // combining devanagari letter u
    {0xA8EC, {}, 0, true},  // combining devanagari letter ka
    {0xA8ED, {}, 0, true},  // combining devanagari letter na
    {0xA8EE, {}, 0, true},  // combining devanagari letter pa
    {0xA8EF, {}, 0, true},  // combining devanagari letter ra
    {0xA8F0, {}, 0, true},  // combining devanagari letter vi
    {0xA8F1, {}, 0, true},  // combining devanagari sign avagraha
    {0xA8FF, {}, 0, true},  // devanagari vowel sign ay
    {0xA926, {}, 0, true},  // kayah li vowel ue
    {0xA927, {}, 0, true},  // kayah li vowel e
    {0xA928, {}, 0, true},  // kayah li vowel u
    {0xA929, {}, 0, true},  // kayah li vowel ee
    {0xA92A, {}, 0, true},  // kayah li vowel o
    {0xA92B, {}, 0, true},  // kayah li tone plophu
    {0xA92C, {}, 0, true},  // kayah li tone calya
    {0xA92D, {}, 0, true},  // kayah li tone calya plophu
    {0xA947, {}, 0, true},  // rejang vowel sign i
    {0xA948, {}, 0, true},  // rejang vowel sign u
    {0xA949, {}, 0, true},  // rejang vowel sign e
    {0xA94A, {}, 0, true},  // rejang vowel sign ai
    {0xA94B, {}, 0, true},  // rejang vowel sign o
    {0xA94C, {}, 0, true},  // rejang vowel sign au
    {0xA94D, {}, 0, true},  // rejang vowel sign eu
    {0xA94E, {}, 0, true},  // rejang vowel sign ea
    {0xA94F, {}, 0, true},  // rejang consonant sign ng
    {0xA950, {}, 0, true},  // rejang consonant sign n
    {0xA951, {}, 0, true},  // rejang consonant sign r
    {0xA980, {}, 0, true},  // javanese sign panyangga
    {0xA981, {}, 0, true},  // javanese sign cecak
    {0xA982, {}, 0, true},  // javanese sign layar
    {0xA9B3, {}, 0, true},  // javanese sign cecak telu
    {0xA9B6, {}, 0, true},  // javanese vowel sign wulu
    {0xA9B7, {}, 0, true},  // javanese vowel sign wulu melik
    {0xA9B8, {}, 0, true},  // javanese vowel sign suku
    {0xA9B9, {}, 0, true},  // javanese vowel sign suku mendut
    {0xA9BC, {}, 0, true},  // javanese vowel sign pepet
    {0xA9BD, {}, 0, true},  // javanese consonant sign keret
    {0xA9E5, {}, 0, true},  // myanmar sign shan saw
    {0xAA29, {}, 0, true},  // cham vowel sign aa
    {0xAA2A, {}, 0, true},  // cham vowel sign i
    {0xAA2B, {}, 0, true},  // cham vowel sign ii
    {0xAA2C, {}, 0, true},  // cham vowel sign ei
    {0xAA2D, {}, 0, true},  // cham vowel sign u
    {0xAA2E, {}, 0, true},  // cham vowel sign oe
    {0xAA31, {}, 0, true},  // cham vowel sign au
    {0xAA32, {}, 0, true},  // cham vowel sign ue
    {0xAA35, {}, 0, true},  // cham consonant sign la
    {0xAA36, {}, 0, true},  // cham consonant sign wa
    {0xAA43, {}, 0, true},  // cham consonant sign final ng
    {0xAA4C, {}, 0, true},  // cham consonant sign final m
    {0xAA7C, {}, 0, true},  // myanmar sign tai laing tone-2
    {0xAAB0, {}, 0, true},  // tai viet mai kang
    {0xAAB2, {}, 0, true},  // tai viet vowel i
    {0xAAB3, {}, 0, true},  // tai viet vowel ue
    {0xAAB4, {}, 0, true},  // tai viet vowel u
    {0xAAB7, {}, 0, true},  // tai viet mai khit
    {0xAAB8, {}, 0, true},  // tai viet vowel ia
    {0xAABE, {}, 0, true},  // tai viet vowel am
    {0xAABF, {}, 0, true},  // tai viet tone mai ek
    {0xAAC1, {}, 0, true},  // tai viet tone mai tho
    {0xAAEC, {}, 0, true},  // meetei mayek vowel sign uu
    {0xAAED, {}, 0, true},  // meetei mayek vowel sign aai
    {0xAAF6, {}, 0, true},  // meetei mayek virama
    {0xAB34, {'\x65'}, 1, false},  // latin small letter e with flourish
    {0xAB37, {'\x6c'}, 1, false},  // latin small letter l with inverted lazy s
    {0xAB38, {'\x6c'}, 1, false},  // latin small letter l with double middle tilde
    {0xAB39, {'\x6c'}, 1, false},  // latin small letter l with middle ring
    {0xAB3A, {'\x6d'}, 1, false},  // latin small letter m with crossed-tail
    {0xAB3B, {'\x6e'}, 1, false},  // latin small letter n with crossed-tail
    {0xAB3C, {'\x6e'}, 1, false},  // latin small letter eng with crossed-tail
    {0xAB49, {'\x72'}, 1, false},  // latin small letter r with crossed-tail
    {0xAB4E, {'\x75'}, 1, false},  // latin small letter u with short right leg
    {0xAB52, {'\x75'}, 1, false},  // latin small letter u with left hook
    {0xAB56, {'\x78'}, 1, false},  // latin small letter x with low right ring
    {0xAB57, {'\x78'}, 1, false},  // latin small letter x with long left leg
    {0xAB58, {'\x78'}, 1, false},  // latin small letter x with long left leg and low right ring
    {0xAB59, {'\x78'}, 1, false},  // latin small letter x with long left leg with serif
    {0xAB5A, {'\x79'}, 1, false},  // latin small letter y with short right leg
    {0xAB5D, {'\x6c'}, 1, false},  // modifier letter small l with inverted lazy s
    {0xAB5E, {'\x6c'}, 1, false},  // modifier letter small l with middle tilde
    {0xAB5F, {'\x75'}, 1, false},  // modifier letter small u with left hook
    {0xABE5, {}, 0, true},  // meetei mayek vowel sign anap
    {0xABE8, {}, 0, true},  // meetei mayek vowel sign unap
    {0xABED, {}, 0, true},  // meetei mayek apun iyek
    {0xFB00, {'\x66', '\x66'}, 2, false},  // latin small ligature ff
    {0xFB01, {'\x66', '\x69'}, 2, false},  // latin small ligature fi
    {0xFB02, {'\x66', '\x6c'}, 2, false},  // latin small ligature fl
    {0xFB03, {'\x66', '\x66', '\x69'}, 3, false},  // latin small ligature ffi
    {0xFB04, {'\x66', '\x66', '\x6c'}, 3, false},  // latin small ligature ffl
    {0xFB05, {'\x73', '\x74'}, 2, false},  // latin small ligature long s t
    {0xFB06, {'\x73', '\x74'}, 2, false},  // latin small ligature st
    {0xFB1E, {}, 0, true},  // hebrew point judeo-spanish varika
    {0xFB29, {'\x2b'}, 1, false},  // hebrew letter alternative plus sign
    {0xFE00, {}, 0, true},  // variation selector-1
    {0xFE01, {}, 0, true},  // variation selector-2
    {0xFE02, {}, 0, true},  // variation selector-3
    {0xFE03, {}, 0, true},  // variation selector-4
    {0xFE04, {}, 0, true},  // variation selector-5
    {0xFE05, {}, 0, true},  // variation selector-6
    {0xFE06, {}, 0, true},  // variation selector-7
    {0xFE07, {}, 0, true},  // variation selector-8
    {0xFE08, {}, 0, true},  // variation selector-9
    {0xFE09, {}, 0, true},  // variation selector-10
    {0xFE0A, {}, 0, true},  // variation selector-11
    {0xFE0B, {}, 0, true},  // variation selector-12
    {0xFE0C, {}, 0, true},  // variation selector-13
    {0xFE0D, {}, 0, true},  // variation selector-14
    {0xFE0E, {}, 0, true},  // variation selector-15
    {0xFE0F, {}, 0, true},  // variation selector-16
    {0xFE20, {}, 0, true},  // combining ligature left half
    {0xFE21, {}, 0, true},  // combining ligature right half
    {0xFE22, {}, 0, true},  // combining double tilde left half
    {0xFE23, {}, 0, true},  // combining double tilde right half
    {0xFE24, {}, 0, true},  // combining macron left half
    {0xFE25, {}, 0, true},  // combining macron right half
    {0xFE26, {}, 0, true},  // combining conjoining macron
    {0xFE27, {}, 0, true},  // combining ligature left half below
    {0xFE28, {}, 0, true},  // combining ligature right half below
    {0xFE29, {}, 0, true},  // combining tilde left half below
    {0xFE2A, {}, 0, true},  // combining tilde right half below
    {0xFE2B, {}, 0, true},  // combining macron left half below
    {0xFE2C, {}, 0, true},  // combining macron right half below
    {0xFE2D, {}, 0, true},  // combining conjoining macron below
    {0xFE2E, {}, 0, true},  // combining cyrillic titlo left half
    {0xFE2F, {}, 0, true},  // combining cyrillic titlo right half
    {0xFE4D, {'\x5f'}, 1, false},  // dashed low line
    {0xFE4E, {'\x5f'}, 1, false},  // centreline low line
    {0xFE4F, {'\x5f'}, 1, false},  // wavy low line
    {0xFE50, {'\x2c'}, 1, false},  // small comma
    {0xFE52, {'\x2e'}, 1, false},  // small full stop
    {0xFE54, {'\x3b'}, 1, false},  // small semicolon
    {0xFE55, {'\x3a'}, 1, false},  // small colon
    {0xFE56, {'\x3f'}, 1, false},  // small question mark
    {0xFE57, {'\x21'}, 1, false},  // small exclamation mark
    {0xFE58, {'\x2d'}, 1, false},  // small em dash
    {0xFE59, {'\x28'}, 1, false},  // small left parenthesis
    {0xFE5A, {'\x29'}, 1, false},  // small right parenthesis
    {0xFE5B, {'\x7b'}, 1, false},  // small left curly bracket
    {0xFE5C, {'\x7d'}, 1, false},  // small right curly bracket
    {0xFE5F, {'\x23'}, 1, false},  // small number sign
    {0xFE60, {'\x26'}, 1, false},  // small ampersand
    {0xFE61, {'\x2a'}, 1, false},  // small asterisk
    {0xFE62, {'\x2b'}, 1, false},  // small plus sign
    {0xFE63, {'\x2d'}, 1, false},  // small hyphen-minus
    {0xFE64, {'\x3c'}, 1, false},  // small less-than sign
    {0xFE65, {'\x3e'}, 1, false},  // small greater-than sign
    {0xFE66, {'\x3d'}, 1, false},  // small equals sign
    {0xFE68, {'\x5c'}, 1, false},  // small reverse solidus
    {0xFE69, {'\x24'}, 1, false},  // small dollar sign
    {0xFE6A, {'\x25'}, 1, false},  // small percent sign
    {0xFE6B, {'\x40'}, 1, false},  // small commercial at
    {0xFEFF, {}, 0, false},  // zero width no-break space
    {0xFF01, {'\x21'}, 1, false},  // fullwidth exclamation mark
    {0xFF02, {'\x22'}, 1, false},  // fullwidth quotation mark
    {0xFF03, {'\x23'}, 1, false},  // fullwidth number sign
    {0xFF04, {'\x24'}, 1, false},  // fullwidth dollar sign
    {0xFF05, {'\x25'}, 1, false},  // fullwidth percent sign
    {0xFF06, {'\x26'}, 1, false},  // fullwidth ampersand
    {0xFF07, {'\x27'}, 1, false},  // fullwidth apostrophe
    {0xFF08, {'\x28'}, 1, false},  // fullwidth left parenthesis
    {0xFF09, {'\x29'}, 1, false},  // fullwidth right parenthesis
    {0xFF0A, {'\x2a'}, 1, false},  // fullwidth asterisk
    {0xFF0B, {'\x2b'}, 1, false},  // fullwidth plus sign
    {0xFF0C, {'\x2c'}, 1, false},  // fullwidth comma
    {0xFF0D, {'\x2d'}, 1, false},  // fullwidth hyphen-minus
    {0xFF0E, {'\x2e'}, 1, false},  // fullwidth full stop
    {0xFF0F, {'\x2f'}, 1, false},  // fullwidth solidus
    {0xFF10, {'\x30'}, 1, false},  // fullwidth digit zero
    {0xFF11, {'\x31'}, 1, false},  // fullwidth digit one
    {0xFF12, {'\x32'}, 1, false},  // fullwidth digit two
    {0xFF13, {'\x33'}, 1, false},  // fullwidth digit three
    {0xFF14, {'\x34'}, 1, false},  // fullwidth digit four
    {0xFF15, {'\x35'}, 1, false},  // fullwidth digit five
    {0xFF16, {'\x36'}, 1, false},  // fullwidth digit six
    {0xFF17, {'\x37'}, 1, false},  // fullwidth digit seven
    {0xFF18, {'\x38'}, 1, false},  // fullwidth digit eight
    {0xFF19, {'\x39'}, 1, false},  // fullwidth digit nine
    {0xFF1A, {'\x3a'}, 1, false},  // fullwidth colon
    {0xFF1B, {'\x3b'}, 1, false},  // fullwidth semicolon
    {0xFF1C, {'\x3c'}, 1, false},  // fullwidth less-than sign
    {0xFF1D, {'\x3d'}, 1, false},  // fullwidth equals sign
    {0xFF1E, {'\x3e'}, 1, false},  // fullwidth greater-than sign
    {0xFF1F, {'\x3f'}, 1, false},  // fullwidth question mark
    {0xFF20, {'\x40'}, 1, false},  // fullwidth commercial at
    {0xFF21, {'\x41'}, 1, false},  // fullwidth latin capital letter a
    {0xFF22, {'\x42'}, 1, false},  // fullwidth latin capital letter b
    {0xFF23, {'\x43'}, 1, false},  // fullwidth latin capital letter c
    {0xFF24, {'\x44'}, 1, false},  // fullwidth latin capital letter d
    {0xFF25, {'\x45'}, 1, false},  // fullwidth latin capital letter e
    {0xFF26, {'\x46'}, 1, false},  // fullwidth latin capital letter f
    {0xFF27, {'\x47'}, 1, false},  // fullwidth latin capital letter g
    {0xFF28, {'\x48'}, 1, false},  // fullwidth latin capital letter h
    {0xFF29, {'\x49'}, 1, false},  // fullwidth latin capital letter i
    {0xFF2A, {'\x4a'}, 1, false},  // fullwidth latin capital letter j
    {0xFF2B, {'\x4b'}, 1, false},  // fullwidth latin capital letter k
    {0xFF2C, {'\x4c'}, 1, false},  // fullwidth latin capital letter l
    {0xFF2D, {'\x4d'}, 1, false},  // fullwidth latin capital letter m
    {0xFF2E, {'\x4e'}, 1, false},  // fullwidth latin capital letter n
    {0xFF2F, {'\x4f'}, 1, false},  // fullwidth latin capital letter o
    {0xFF30, {'\x50'}, 1, false},  // fullwidth latin capital letter p
    {0xFF31, {'\x51'}, 1, false},  // fullwidth latin capital letter q
    {0xFF32, {'\x52'}, 1, false},  // fullwidth latin capital letter r
    {0xFF33, {'\x53'}, 1, false},  // fullwidth latin capital letter s
    {0xFF34, {'\x54'}, 1, false},  // fullwidth latin capital letter t
    {0xFF35, {'\x55'}, 1, false},  // fullwidth latin capital letter u
    {0xFF36, {'\x56'}, 1, false},  // fullwidth latin capital letter v
    {0xFF37, {'\x57'}, 1, false},  // fullwidth latin capital letter w
    {0xFF38, {'\x58'}, 1, false},  // fullwidth latin capital letter x
    {0xFF39, {'\x59'}, 1, false},  // fullwidth latin capital letter y
    {0xFF3A, {'\x5a'}, 1, false},  // fullwidth latin capital letter z
    {0xFF3B, {'\x5b'}, 1, false},  // fullwidth left square bracket
    {0xFF3C, {'\x5c'}, 1, false},  // fullwidth reverse solidus
    {0xFF3D, {'\x5d'}, 1, false},  // fullwidth right square bracket
    {0xFF3E, {'\x5e'}, 1, false},  // fullwidth circumflex accent
    {0xFF3F, {'\x5f'}, 1, false},  // fullwidth low line
    {0xFF40, {'\x60'}, 1, false},  // fullwidth grave accent
    {0xFF41, {'\x61'}, 1, false},  // fullwidth latin small letter a
    {0xFF42, {'\x62'}, 1, false},  // fullwidth latin small letter b
    {0xFF43, {'\x63'}, 1, false},  // fullwidth latin small letter c
    {0xFF44, {'\x64'}, 1, false},  // fullwidth latin small letter d
    {0xFF45, {'\x65'}, 1, false},  // fullwidth latin small letter e
    {0xFF46, {'\x66'}, 1, false},  // fullwidth latin small letter f
    {0xFF47, {'\x67'}, 1, false},  // fullwidth latin small letter g
    {0xFF48, {'\x68'}, 1, false},  // fullwidth latin small letter h
    {0xFF49, {'\x69'}, 1, false},  // fullwidth latin small letter i
    {0xFF4A, {'\x6a'}, 1, false},  // fullwidth latin small letter j
    {0xFF4B, {'\x6b'}, 1, false},  // fullwidth latin small letter k
    {0xFF4C, {'\x6c'}, 1, false},  // fullwidth latin small letter l
    {0xFF4D, {'\x6d'}, 1, false},  // fullwidth latin small letter m
    {0xFF4E, {'\x6e'}, 1, false},  // fullwidth latin small letter n
    {0xFF4F, {'\x6f'}, 1, false},  // fullwidth latin small letter o
    {0xFF50, {'\x70'}, 1, false},  // fullwidth latin small letter p
    {0xFF51, {'\x71'}, 1, false},  // fullwidth latin small letter q
    {0xFF52, {'\x72'}, 1, false},  // fullwidth latin small letter r
    {0xFF53, {'\x73'}, 1, false},  // fullwidth latin small letter s
    {0xFF54, {'\x74'}, 1, false},  // fullwidth latin small letter t
    {0xFF55, {'\x75'}, 1, false},  // fullwidth latin small letter u
    {0xFF56, {'\x76'}, 1, false},  // fullwidth latin small letter v
    {0xFF57, {'\x77'}, 1, false},  // fullwidth latin small letter w
    {0xFF58, {'\x78'}, 1, false},  // fullwidth latin small letter x
    {0xFF59, {'\x79'}, 1, false},  // fullwidth latin small letter y
    {0xFF5A, {'\x7a'}, 1, false},  // fullwidth latin small letter z
    {0xFF5B, {'\x7b'}, 1, false},  // fullwidth left curly bracket
    {0xFF5C, {'\x7c'}, 1, false},  // fullwidth vertical line
    {0xFF5D, {'\x7d'}, 1, false},  // fullwidth right curly bracket
    {0xFF5E, {'\x7e'}, 1, false},  // fullwidth tilde
    {0xFFE0, {'\x9b'}, 1, false},  // fullwidth cent sign
    {0xFFE1, {'\x9c'}, 1, false},  // fullwidth pound sign
    {0xFFE2, {'\xaa'}, 1, false},  // fullwidth not sign
    {0xFFE3, {'\x2d'}, 1, false},  // fullwidth macron
    {0xFFE4, {'\x7c'}, 1, false},  // fullwidth broken bar
    {0xFFE5, {'\x9d'}, 1, false},  // fullwidth yen sign
    {0xFFE8, {'\xb3'}, 1, false},  // halfwidth forms light vertical
    {0xFFE9, {'\x3c', '\x2d'}, 2, false},  // halfwidth leftwards arrow
    {0xFFEB, {'\x2d', '\x3e'}, 2, false},  // halfwidth rightwards arrow
    {0xFFED, {'\xfe'}, 1, false},  // halfwidth black square
    {0xFFF9, {}, 0, false},  // interlinear annotation anchor
    {0xFFFA, {}, 0, false},  // interlinear annotation separator
    {0xFFFB, {}, 0, false},  // interlinear annotation terminator
    {0x101FD, {}, 0, true},  // phaistos disc sign combining oblique stroke
    {0x102E0, {}, 0, true},  // coptic epact thousands mark
    {0x10376, {}, 0, true},  // combining old permic letter an
    {0x10377, {}, 0, true},  // combining old permic letter doi
    {0x10378, {}, 0, true},  // combining old permic letter zata
    {0x10379, {}, 0, true},  // combining old permic letter nenoe
    {0x1037A, {}, 0, true},  // combining old permic letter sii
    {0x10783, {'\x91'}, 1, false},  // modifier letter small ae
    {0x10785, {'\x62'}, 1, false},  // modifier letter small b with hook
    {0x1078B, {'\x64'}, 1, false},  // modifier letter small d with tail
    {0x1078C, {'\x64'}, 1, false},  // modifier letter small d with hook
    {0x1078D, {'\x64'}, 1, false},  // modifier letter small d with hook and tail
    {0x10793, {'\x67'}, 1, false},  // modifier letter small g with hook
    {0x10795, {'\x68'}, 1, false},  // modifier letter small h with stroke
    {0x10798, {'\x6a'}, 1, false},  // modifier letter small dotless j with stroke and hook
    {0x1079B, {'\x6c'}, 1, false},  // modifier letter small l with belt
    {0x1079D, {'\x6c'}, 1, false},  // modifier letter small l with retroflex hook and belt
    {0x107A2, {'\x6f'}, 1, false},  // modifier letter small o with stroke
    {0x107A5, {'\x71'}, 1, false},  // modifier letter small q
    {0x107A8, {'\x72'}, 1, false},  // modifier letter small r with tail
    {0x107A9, {'\x72'}, 1, false},  // modifier letter small r with fishhook
    {0x107AF, {'\x74'}, 1, false},  // modifier letter small t with retroflex hook
    {0x107B0, {'\x76'}, 1, false},  // modifier letter small v with right hook
    {0x107BA, {'\x73'}, 1, false},  // modifier letter small s with curl
    {0x10A01, {}, 0, true},  // kharoshthi vowel sign i
    {0x10A02, {}, 0, true},  // kharoshthi vowel sign u
    {0x10A03, {}, 0, true},  // kharoshthi vowel sign vocalic r
    {0x10A05, {}, 0, true},  // kharoshthi vowel sign e
    {0x10A06, {}, 0, true},  // kharoshthi vowel sign o
    {0x10A0C, {}, 0, true},  // kharoshthi vowel length mark
    {0x10A0D, {}, 0, true},  // kharoshthi sign double ring below
    {0x10A0E, {}, 0, true},  // kharoshthi sign anusvara
    {0x10A0F, {}, 0, true},  // kharoshthi sign visarga
    {0x10A38, {}, 0, true},  // kharoshthi sign bar above
    {0x10A39, {}, 0, true},  // kharoshthi sign cauda
    {0x10A3A, {}, 0, true},  // kharoshthi sign dot below
    {0x10A3F, {}, 0, true},  // kharoshthi virama
    {0x10AE5, {}, 0, true},  // manichaean abbreviation mark above
    {0x10AE6, {}, 0, true},  // manichaean abbreviation mark below
    {0x10D24, {}, 0, true},  // hanifi rohingya sign harbahay
    {0x10D25, {}, 0, true},  // hanifi rohingya sign tahala
    {0x10D26, {}, 0, true},  // hanifi rohingya sign tana
    {0x10D27, {}, 0, true},  // hanifi rohingya sign tassi
    {0x10EAB, {}, 0, true},  // yezidi combining hamza mark
    {0x10EAC, {}, 0, true},  // yezidi combining madda mark
    {0x10F46, {}, 0, true},  // sogdian combining dot below
    {0x10F47, {}, 0, true},  // sogdian combining two dots below
    {0x10F48, {}, 0, true},  // sogdian combining dot above
    {0x10F49, {}, 0, true},  // sogdian combining two dots above
    {0x10F4A, {}, 0, true},  // sogdian combining curve above
    {0x10F4B, {}, 0, true},  // sogdian combining curve below
    {0x10F4C, {}, 0, true},  // sogdian combining hook above
    {0x10F4D, {}, 0, true},  // sogdian combining hook below
    {0x10F4E, {}, 0, true},  // sogdian combining long hook below
    {0x10F4F, {}, 0, true},  // sogdian combining resh below
    {0x10F50, {}, 0, true},  // sogdian combining stroke below
    {0x10F82, {}, 0, true},  // old uyghur combining dot above
    {0x10F83, {}, 0, true},  // old uyghur combining dot below
    {0x10F84, {}, 0, true},  // old uyghur combining two dots above
    {0x10F85, {}, 0, true},  // old uyghur combining two dots below
    {0x11001, {}, 0, true},  // brahmi sign anusvara
    {0x11038, {}, 0, true},  // brahmi vowel sign aa
    {0x11039, {}, 0, true},  // brahmi vowel sign bhattiprolu aa
    {0x1103A, {}, 0, true},  // brahmi vowel sign i
    {0x1103B, {}, 0, true},  // brahmi vowel sign ii
    {0x1103C, {}, 0, true},  // brahmi vowel sign u
    {0x1103D, {}, 0, true},  // brahmi vowel sign uu
    {0x1103E, {}, 0, true},  // brahmi vowel sign vocalic r
    {0x1103F, {}, 0, true},  // brahmi vowel sign vocalic rr
    {0x11040, {}, 0, true},  // brahmi vowel sign vocalic l
    {0x11041, {}, 0, true},  // brahmi vowel sign vocalic ll
    {0x11042, {}, 0, true},  // brahmi vowel sign e
    {0x11043, {}, 0, true},  // brahmi vowel sign ai
    {0x11044, {}, 0, true},  // brahmi vowel sign o
    {0x11045, {}, 0, true},  // brahmi vowel sign au
    {0x11046, {}, 0, true},  // brahmi virama
    {0x11070, {}, 0, true},  // brahmi sign old tamil virama
    {0x11073, {}, 0, true},  // brahmi vowel sign old tamil short e
    {0x11074, {}, 0, true},  // brahmi vowel sign old tamil short o
    {0x1107F, {}, 0, true},  // brahmi number joiner
    {0x11080, {}, 0, true},  // kaithi sign candrabindu
    {0x11081, {}, 0, true},  // kaithi sign anusvara
    {0x110B3, {}, 0, true},  // kaithi vowel sign u
    {0x110B4, {}, 0, true},  // kaithi vowel sign uu
    {0x110B5, {}, 0, true},  // kaithi vowel sign e
    {0x110B6, {}, 0, true},  // kaithi vowel sign ai
    {0x110B9, {}, 0, true},  // kaithi sign virama
    {0x110BA, {}, 0, true},  // kaithi sign nukta
    {0x110BD, {}, 0, false},  // kaithi number sign
    {0x110C2, {}, 0, true},  // kaithi vowel sign vocalic r
    {0x110CD, {}, 0, false},  // kaithi number sign above
    {0x11100, {}, 0, true},  // chakma sign candrabindu
    {0x11101, {}, 0, true},  // chakma sign anusvara
    {0x11102, {}, 0, true},  // chakma sign visarga
    {0x11127, {}, 0, true},  // chakma vowel sign a
    {0x11128, {}, 0, true},  // chakma vowel sign i
    {0x11129, {}, 0, true},  // chakma vowel sign ii
    {0x1112A, {}, 0, true},  // chakma vowel sign u
    {0x1112B, {}, 0, true},  // chakma vowel sign uu
    {0x1112D, {}, 0, true},  // chakma vowel sign ai
    {0x1112E, {}, 0, true},  // chakma vowel sign o
    {0x1112F, {}, 0, true},  // chakma vowel sign au
    {0x11130, {}, 0, true},  // chakma vowel sign oi
    {0x11131, {}, 0, true},  // chakma o mark
    {0x11132, {}, 0, true},  // chakma au mark
    {0x11133, {}, 0, true},  // chakma virama
    {0x11134, {}, 0, true},  // chakma maayyaa
    {0x11173, {}, 0, true},  // mahajani sign nukta
    {0x11180, {}, 0, true},  // sharada sign candrabindu
    {0x11181, {}, 0, true},  // sharada sign anusvara
    {0x111B6, {}, 0, true},  // sharada vowel sign u
    {0x111B7, {}, 0, true},  // sharada vowel sign uu
    {0x111B8, {}, 0, true},  // sharada vowel sign vocalic r
    {0x111B9, {}, 0, true},  // sharada vowel sign vocalic rr
    {0x111BA, {}, 0, true},  // sharada vowel sign vocalic l
    {0x111BB, {}, 0, true},  // sharada vowel sign vocalic ll
    {0x111BC, {}, 0, true},  // sharada vowel sign e
    {0x111BD, {}, 0, true},  // sharada vowel sign ai
    {0x111BE, {}, 0, true},  // sharada vowel sign o
    {0x111C9, {}, 0, true},  // sharada sandhi mark
    {0x111CA, {}, 0, true},  // sharada sign nukta
    {0x111CB, {}, 0, true},  // sharada vowel modifier mark
    {0x111CC, {}, 0, true},  // sharada extra short vowel mark
    {0x111CF, {}, 0, true},  // sharada sign inverted candrabindu
    {0x1122F, {}, 0, true},  // khojki vowel sign u
    {0x11230, {}, 0, true},  // khojki vowel sign e
    {0x11231, {}, 0, true},  // khojki vowel sign ai
    {0x11234, {}, 0, true},  // khojki sign anusvara
    {0x11236, {}, 0, true},  // khojki sign nukta
    {0x11237, {}, 0, true},  // khojki sign shadda
    {0x1123E, {}, 0, true},  // khojki sign sukun
    {0x112DF, {}, 0, true},  // khudawadi sign anusvara
    {0x112E3, {}, 0, true},  // khudawadi vowel sign u
    {0x112E4, {}, 0, true},  // khudawadi vowel sign uu
    {0x112E5, {}, 0, true},  // khudawadi vowel sign e
    {0x112E6, {}, 0, true},  // khudawadi vowel sign ai
    {0x112E7, {}, 0, true},  // khudawadi vowel sign o
    {0x112E8, {}, 0, true},  // khudawadi vowel sign au
    {0x112E9, {}, 0, true},  // khudawadi sign nukta
    {0x112EA, {}, 0, true},  // khudawadi sign virama
    {0x11300, {}, 0, true},  // grantha sign combining anusvara above
    {0x11301, {}, 0, true},  // grantha sign candrabindu
    {0x1133B, {}, 0, true},  // combining bindu below
    {0x1133C, {}, 0, true},  // grantha sign nukta
    {0x11340, {}, 0, true},  // grantha vowel sign ii
    {0x11366, {}, 0, true},  // combining grantha digit zero
    {0x11367, {}, 0, true},  // combining grantha digit one
    {0x11368, {}, 0, true},  // combining grantha digit two
    {0x11369, {}, 0, true},  // combining grantha digit three
    {0x1136A, {}, 0, true},  // combining grantha digit four
    {0x1136B, {}, 0, true},  // combining grantha digit five
    {0x1136C, {}, 0, true},  // combining grantha digit six
    {0x11370, {}, 0, true},  // combining grantha letter a
    {0x11371, {}, 0, true},  // combining grantha letter ka
    {0x11372, {}, 0, true},  // combining grantha letter na
    {0x11373, {}, 0, true},  // combining grantha letter vi
    {0x11374, {}, 0, true},  // combining grantha letter pa
    {0x11438, {}, 0, true},  // newa vowel sign u
    {0x11439, {}, 0, true},  // newa vowel sign uu
    {0x1143A, {}, 0, true},  // newa vowel sign vocalic r
    {0x1143B, {}, 0, true},  // newa vowel sign vocalic rr
    {0x1143C, {}, 0, true},  // newa vowel sign vocalic l
    {0x1143D, {}, 0, true},  // newa vowel sign vocalic ll
    {0x1143E, {}, 0, true},  // newa vowel sign e
    {0x1143F, {}, 0, true},  // newa vowel sign ai
    {0x11442, {}, 0, true},  // newa sign virama
    {0x11443, {}, 0, true},  // newa sign candrabindu
    {0x11444, {}, 0, true},  // newa sign anusvara
    {0x11446, {}, 0, true},  // newa sign nukta
    {0x1145E, {}, 0, true},  // newa sandhi mark
    {0x114B3, {}, 0, true},  // tirhuta vowel sign u
    {0x114B4, {}, 0, true},  // tirhuta vowel sign uu
    {0x114B5, {}, 0, true},  // tirhuta vowel sign vocalic r
    {0x114B6, {}, 0, true},  // tirhuta vowel sign vocalic rr
    {0x114B7, {}, 0, true},  // tirhuta vowel sign vocalic l
    {0x114B8, {}, 0, true},  // tirhuta vowel sign vocalic ll
    {0x114BA, {}, 0, true},  // tirhuta vowel sign short e
    {0x114BF, {}, 0, true},  // tirhuta sign candrabindu
    {0x114C0, {}, 0, true},  // tirhuta sign anusvara
    {0x114C2, {}, 0, true},  // tirhuta sign virama
    {0x114C3, {}, 0, true},  // tirhuta sign nukta
    {0x115B2, {}, 0, true},  // siddham vowel sign u
    {0x115B3, {}, 0, true},  // siddham vowel sign uu
    {0x115B4, {}, 0, true},  // siddham vowel sign vocalic r
    {0x115B5, {}, 0, true},  // siddham vowel sign vocalic rr
    {0x115BC, {}, 0, true},  // siddham sign candrabindu
    {0x115BD, {}, 0, true},  // siddham sign anusvara
    {0x115BF, {}, 0, true},  // siddham sign virama
    {0x115C0, {}, 0, true},  // siddham sign nukta
    {0x115DC, {}, 0, true},  // siddham vowel sign alternate u
    {0x115DD, {}, 0, true},  // siddham vowel sign alternate uu
    {0x11633, {}, 0, true},  // modi vowel sign u
    {0x11634, {}, 0, true},  // modi vowel sign uu
    {0x11635, {}, 0, true},  // modi vowel sign vocalic r
    {0x11636, {}, 0, true},  // modi vowel sign vocalic rr
    {0x11637, {}, 0, true},  // modi vowel sign vocalic l
    {0x11638, {}, 0, true},  // modi vowel sign vocalic ll
    {0x11639, {}, 0, true},  // modi vowel sign e
    {0x1163A, {}, 0, true},  // modi vowel sign ai
    {0x1163D, {}, 0, true},  // modi sign anusvara
    {0x1163F, {}, 0, true},  // modi sign virama
    {0x11640, {}, 0, true},  // modi sign ardhacandra
    {0x116AB, {}, 0, true},  // takri sign anusvara
    {0x116AD, {}, 0, true},  // takri vowel sign aa
    {0x116B0, {}, 0, true},  // takri vowel sign u
    {0x116B1, {}, 0, true},  // takri vowel sign uu
    {0x116B2, {}, 0, true},  // takri vowel sign e
    {0x116B3, {}, 0, true},  // takri vowel sign ai
    {0x116B4, {}, 0, true},  // takri vowel sign o
    {0x116B5, {}, 0, true},  // takri vowel sign au
    {0x116B7, {}, 0, true},  // takri sign nukta
    {0x1171D, {}, 0, true},  // ahom consonant sign medial la
    {0x1171E, {}, 0, true},  // ahom consonant sign medial ra
    {0x1171F, {}, 0, true},  // ahom consonant sign medial ligating ra
    {0x11722, {}, 0, true},  // ahom vowel sign i
    {0x11723, {}, 0, true},  // ahom vowel sign ii
    {0x11724, {}, 0, true},  // ahom vowel sign u
    {0x11725, {}, 0, true},  // ahom vowel sign uu
    {0x11727, {}, 0, true},  // ahom vowel sign aw
    {0x11728, {}, 0, true},  // ahom vowel sign o
    {0x11729, {}, 0, true},  // ahom vowel sign ai
    {0x1172A, {}, 0, true},  // ahom vowel sign am
    {0x1172B, {}, 0, true},  // ahom sign killer
    {0x1182F, {}, 0, true},  // dogra vowel sign u
    {0x11830, {}, 0, true},  // dogra vowel sign uu
    {0x11831, {}, 0, true},  // dogra vowel sign vocalic r
    {0x11832, {}, 0, true},  // dogra vowel sign vocalic rr
    {0x11833, {}, 0, true},  // dogra vowel sign e
    {0x11834, {}, 0, true},  // dogra vowel sign ai
    {0x11835, {}, 0, true},  // dogra vowel sign o
    {0x11836, {}, 0, true},  // dogra vowel sign au
    {0x11837, {}, 0, true},  // dogra sign anusvara
    {0x11839, {}, 0, true},  // dogra sign virama
    {0x1183A, {}, 0, true},  // dogra sign nukta
    {0x1193B, {}, 0, true},  // dives akuru sign anusvara
    {0x1193C, {}, 0, true},  // dives akuru sign candrabindu
    {0x1193E, {}, 0, true},  // dives akuru virama
    {0x11943, {}, 0, true},  // dives akuru sign nukta
    {0x119D4, {}, 0, true},  // nandinagari vowel sign u
    {0x119D5, {}, 0, true},  // nandinagari vowel sign uu
    {0x119D6, {}, 0, true},  // nandinagari vowel sign vocalic r
    {0x119D7, {}, 0, true},  // nandinagari vowel sign vocalic rr
    {0x119DA, {}, 0, true},  // nandinagari vowel sign e
    {0x119DB, {}, 0, true},  // nandinagari vowel sign ai
    {0x119E0, {}, 0, true},  // nandinagari sign virama
    {0x11A01, {}, 0, true},  // zanabazar square vowel sign i
    {0x11A02, {}, 0, true},  // zanabazar square vowel sign ue
    {0x11A03, {}, 0, true},  // zanabazar square vowel sign u
    {0x11A04, {}, 0, true},  // zanabazar square vowel sign e
    {0x11A05, {}, 0, true},  // zanabazar square vowel sign oe
    {0x11A06, {}, 0, true},  // zanabazar square vowel sign o
    {0x11A07, {}, 0, true},  // zanabazar square vowel sign ai
    {0x11A08, {}, 0, true},  // zanabazar square vowel sign au
    {0x11A09, {}, 0, true},  // zanabazar square vowel sign reversed i
    {0x11A0A, {}, 0, true},  // zanabazar square vowel length mark
    {0x11A33, {}, 0, true},  // zanabazar square final consonant mark
    {0x11A34, {}, 0, true},  // zanabazar square sign virama
    {0x11A35, {}, 0, true},  // zanabazar square sign candrabindu
    {0x11A36, {}, 0, true},  // zanabazar square sign candrabindu with ornament
    {0x11A37, {}, 0, true},  // zanabazar square sign candra with ornament
    {0x11A38, {}, 0, true},  // zanabazar square sign anusvara
    {0x11A3B, {}, 0, true},  // zanabazar square cluster-final letter ya
    {0x11A3C, {}, 0, true},  // zanabazar square cluster-final letter ra
    {0x11A3D, {}, 0, true},  // zanabazar square cluster-final letter la
    {0x11A3E, {}, 0, true},  // zanabazar square cluster-final letter va
    {0x11A47, {}, 0, true},  // zanabazar square subjoiner
    {0x11A51, {}, 0, true},  // soyombo vowel sign i
    {0x11A52, {}, 0, true},  // soyombo vowel sign ue
    {0x11A53, {}, 0, true},  // soyombo vowel sign u
    {0x11A54, {}, 0, true},  // soyombo vowel sign e
    {0x11A55, {}, 0, true},  // soyombo vowel sign o
    {0x11A56, {}, 0, true},  // soyombo vowel sign oe
    {0x11A59, {}, 0, true},  // soyombo vowel sign vocalic r
    {0x11A5A, {}, 0, true},  // soyombo vowel sign vocalic l
    {0x11A5B, {}, 0, true},  // soyombo vowel length mark
    {0x11A8A, {}, 0, true},  // soyombo final consonant sign g
    {0x11A8B, {}, 0, true},  // soyombo final consonant sign k
    {0x11A8C, {}, 0, true},  // soyombo final consonant sign ng
    {0x11A8D, {}, 0, true},  // soyombo final consonant sign d
    {0x11A8E, {}, 0, true},  // soyombo final consonant sign n
    {0x11A8F, {}, 0, true},  // soyombo final consonant sign b
    {0x11A90, {}, 0, true},  // soyombo final consonant sign m
    {0x11A91, {}, 0, true},  // soyombo final consonant sign r
    {0x11A92, {}, 0, true},  // soyombo final consonant sign l
    {0x11A93, {}, 0, true},  // soyombo final consonant sign sh
    {0x11A94, {}, 0, true},  // soyombo final consonant sign s
    {0x11A95, {}, 0, true},  // soyombo final consonant sign -a
    {0x11A96, {}, 0, true},  // soyombo sign anusvara
    {0x11A98, {}, 0, true},  // soyombo gemination mark
    {0x11A99, {}, 0, true},  // soyombo subjoiner
    {0x11C30, {}, 0, true},  // bhaiksuki vowel sign i
    {0x11C31, {}, 0, true},  // bhaiksuki vowel sign ii
    {0x11C32, {}, 0, true},  // bhaiksuki vowel sign u
    {0x11C33, {}, 0, true},  // bhaiksuki vowel sign uu
    {0x11C34, {}, 0, true},  // bhaiksuki vowel sign vocalic r
    {0x11C35, {}, 0, true},  // bhaiksuki vowel sign vocalic rr
    {0x11C36, {}, 0, true},  // bhaiksuki vowel sign vocalic l
    {0x11C38, {}, 0, true},  // bhaiksuki vowel sign e
    {0x11C39, {}, 0, true},  // bhaiksuki vowel sign ai
    {0x11C3A, {}, 0, true},  // bhaiksuki vowel sign o
    {0x11C3B, {}, 0, true},  // bhaiksuki vowel sign au
    {0x11C3C, {}, 0, true},  // bhaiksuki sign candrabindu
    {0x11C3D, {}, 0, true},  // bhaiksuki sign anusvara
    {0x11C3F, {}, 0, true},  // bhaiksuki sign virama
    {0x11C92, {}, 0, true},  // marchen subjoined letter ka
    {0x11C93, {}, 0, true},  // marchen subjoined letter kha
    {0x11C94, {}, 0, true},  // marchen subjoined letter ga
    {0x11C95, {}, 0, true},  // marchen subjoined letter nga
    {0x11C96, {}, 0, true},  // marchen subjoined letter ca
    {0x11C97, {}, 0, true},  // marchen subjoined letter cha
    {0x11C98, {}, 0, true},  // marchen subjoined letter ja
    {0x11C99, {}, 0, true},  // marchen subjoined letter nya
    {0x11C9A, {}, 0, true},  // marchen subjoined letter ta
    {0x11C9B, {}, 0, true},  // marchen subjoined letter tha
    {0x11C9C, {}, 0, true},  // marchen subjoined letter da
    {0x11C9D, {}, 0, true},  // marchen subjoined letter na
    {0x11C9E, {}, 0, true},  // marchen subjoined letter pa
    {0x11C9F, {}, 0, true},  // marchen subjoined letter pha
    {0x11CA0, {}, 0, true},  // marchen subjoined letter ba
    {0x11CA1, {}, 0, true},  // marchen subjoined letter ma
    {0x11CA2, {}, 0, true},  // marchen subjoined letter tsa
    {0x11CA3, {}, 0, true},  // marchen subjoined letter tsha
    {0x11CA4, {}, 0, true},  // marchen subjoined letter dza
    {0x11CA5, {}, 0, true},  // marchen subjoined letter wa
    {0x11CA6, {}, 0, true},  // marchen subjoined letter zha
    {0x11CA7, {}, 0, true},  // marchen subjoined letter za
    {0x11CAA, {}, 0, true},  // marchen subjoined letter ra
    {0x11CAB, {}, 0, true},  // marchen subjoined letter la
    {0x11CAC, {}, 0, true},  // marchen subjoined letter sha
    {0x11CAD, {}, 0, true},  // marchen subjoined letter sa
    {0x11CAE, {}, 0, true},  // marchen subjoined letter ha
    {0x11CAF, {}, 0, true},  // marchen subjoined letter a
    {0x11CB0, {}, 0, true},  // marchen vowel sign aa
    {0x11CB2, {}, 0, true},  // marchen vowel sign u
    {0x11CB3, {}, 0, true},  // marchen vowel sign e
    {0x11CB5, {}, 0, true},  // marchen sign anusvara
    {0x11CB6, {}, 0, true},  // marchen sign candrabindu
    {0x11D31, {}, 0, true},  // masaram gondi vowel sign aa
    {0x11D32, {}, 0, true},  // masaram gondi vowel sign i
    {0x11D33, {}, 0, true},  // masaram gondi vowel sign ii
    {0x11D34, {}, 0, true},  // masaram gondi vowel sign u
    {0x11D35, {}, 0, true},  // masaram gondi vowel sign uu
    {0x11D36, {}, 0, true},  // masaram gondi vowel sign vocalic r
    {0x11D3A, {}, 0, true},  // masaram gondi vowel sign e
    {0x11D3C, {}, 0, true},  // masaram gondi vowel sign ai
    {0x11D3D, {}, 0, true},  // masaram gondi vowel sign o
    {0x11D3F, {}, 0, true},  // masaram gondi vowel sign au
    {0x11D40, {}, 0, true},  // masaram gondi sign anusvara
    {0x11D41, {}, 0, true},  // masaram gondi sign visarga
    {0x11D42, {}, 0, true},  // masaram gondi sign nukta
    {0x11D43, {}, 0, true},  // masaram gondi sign candra
    {0x11D44, {}, 0, true},  // masaram gondi sign halanta
    {0x11D45, {}, 0, true},  // masaram gondi virama
    {0x11D47, {}, 0, true},  // masaram gondi ra-kara
    {0x11D90, {}, 0, true},  // gunjala gondi vowel sign ee
    {0x11D91, {}, 0, true},  // gunjala gondi vowel sign ai
    {0x11D95, {}, 0, true},  // gunjala gondi sign anusvara
    {0x11D97, {}, 0, true},  // gunjala gondi virama
    {0x11EF3, {}, 0, true},  // makasar vowel sign i
    {0x11EF4, {}, 0, true},  // makasar vowel sign u
    {0x13430, {}, 0, false},  // egyptian hieroglyph vertical joiner
    {0x13431, {}, 0, false},  // egyptian hieroglyph horizontal joiner
    {0x13432, {}, 0, false},  // egyptian hieroglyph insert at top start
    {0x13433, {}, 0, false},  // egyptian hieroglyph insert at bottom start
    {0x13434, {}, 0, false},  // egyptian hieroglyph insert at top end
    {0x13435, {}, 0, false},  // egyptian hieroglyph insert at bottom end
    {0x13436, {}, 0, false},  // egyptian hieroglyph overlay middle
    {0x13437, {}, 0, false},  // egyptian hieroglyph begin segment
    {0x13438, {}, 0, false},  // egyptian hieroglyph end segment
    {0x16AF0, {}, 0, true},  // bassa vah combining high tone
    {0x16AF1, {}, 0, true},  // bassa vah combining low tone
    {0x16AF2, {}, 0, true},  // bassa vah combining mid tone
    {0x16AF3, {}, 0, true},  // bassa vah combining low-mid tone
    {0x16AF4, {}, 0, true},  // bassa vah combining high-low tone
    {0x16B30, {}, 0, true},  // pahawh hmong mark cim tub
    {0x16B31, {}, 0, true},  // pahawh hmong mark cim so
    {0x16B32, {}, 0, true},  // pahawh hmong mark cim kes
    {0x16B33, {}, 0, true},  // pahawh hmong mark cim khav
    {0x16B34, {}, 0, true},  // pahawh hmong mark cim suam
    {0x16B35, {}, 0, true},  // pahawh hmong mark cim hom
    {0x16B36, {}, 0, true},  // pahawh hmong mark cim taum
    {0x16F4F, {}, 0, true},  // miao sign consonant modifier bar
    {0x16F8F, {}, 0, true},  // miao tone right
    {0x16F90, {}, 0, true},  // miao tone top right
    {0x16F91, {}, 0, true},  // miao tone above
    {0x16F92, {}, 0, true},  // miao tone below
    {0x16FE4, {}, 0, true},  // khitan small script filler
    {0x1BC9D, {}, 0, true},  // duployan thick letter selector
    {0x1BC9E, {}, 0, true},  // duployan double mark
    {0x1BCA0, {}, 0, false},  // shorthand format letter overlap
    {0x1BCA1, {}, 0, false},  // shorthand format continuing overlap
    {0x1BCA2, {}, 0, false},  // shorthand format down step
    {0x1BCA3, {}, 0, false},  // shorthand format up step
    {0x1CF00, {}, 0, true},  // znamenny combining mark gorazdo nizko s kryzhem on left
    {0x1CF01, {}, 0, true},  // znamenny combining mark nizko s kryzhem on left
    {0x1CF02, {}, 0, true},  // znamenny combining mark tsata on left
    {0x1CF03, {}, 0, true},  // znamenny combining mark gorazdo nizko on left
    {0x1CF04, {}, 0, true},  // znamenny combining mark nizko on left
    {0x1CF05, {}, 0, true},  // znamenny combining mark sredne on left
    {0x1CF06, {}, 0, true},  // znamenny combining mark malo povyshe on left
    {0x1CF07, {}, 0, true},  // znamenny combining mark povyshe on left
    {0x1CF08, {}, 0, true},  // znamenny combining mark vysoko on left
    {0x1CF09, {}, 0, true},  // znamenny combining mark malo povyshe s khokhlom on left
    {0x1CF0A, {}, 0, true},  // znamenny combining mark povyshe s khokhlom on left
    {0x1CF0B, {}, 0, true},  // znamenny combining mark vysoko s khokhlom on left
    {0x1CF0C, {}, 0, true},  // znamenny combining mark gorazdo nizko s kryzhem on right
    {0x1CF0D, {}, 0, true},  // znamenny combining mark nizko s kryzhem on right
    {0x1CF0E, {}, 0, true},  // znamenny combining mark tsata on right
    {0x1CF0F, {}, 0, true},  // znamenny combining mark gorazdo nizko on right
    {0x1CF10, {}, 0, true},  // znamenny combining mark nizko on right
    {0x1CF11, {}, 0, true},  // znamenny combining mark sredne on right
    {0x1CF12, {}, 0, true},  // znamenny combining mark malo povyshe on right
    {0x1CF13, {}, 0, true},  // znamenny combining mark povyshe on right
    {0x1CF14, {}, 0, true},  // znamenny combining mark vysoko on right
    {0x1CF15, {}, 0, true},  // znamenny combining mark malo povyshe s khokhlom on right
    {0x1CF16, {}, 0, true},  // znamenny combining mark povyshe s khokhlom on right
    {0x1CF17, {}, 0, true},  // znamenny combining mark vysoko s khokhlom on right
    {0x1CF18, {}, 0, true},  // znamenny combining mark tsata s kryzhem
    {0x1CF19, {}, 0, true},  // znamenny combining mark malo povyshe s kryzhem
    {0x1CF1A, {}, 0, true},  // znamenny combining mark stranno malo povyshe
    {0x1CF1B, {}, 0, true},  // znamenny combining mark povyshe s kryzhem
    {0x1CF1C, {}, 0, true},  // znamenny combining mark povyshe stranno
    {0x1CF1D, {}, 0, true},  // znamenny combining mark vysoko s kryzhem
    {0x1CF1E, {}, 0, true},  // znamenny combining mark malo povyshe stranno
    {0x1CF1F, {}, 0, true},  // znamenny combining mark gorazdo vysoko
    {0x1CF20, {}, 0, true},  // znamenny combining mark zelo
    {0x1CF21, {}, 0, true},  // znamenny combining mark on
    {0x1CF22, {}, 0, true},  // znamenny combining mark ravno
    {0x1CF23, {}, 0, true},  // znamenny combining mark tikhaya
    {0x1CF24, {}, 0, true},  // znamenny combining mark borzaya
    {0x1CF25, {}, 0, true},  // znamenny combining mark udarka
    {0x1CF26, {}, 0, true},  // znamenny combining mark podvertka
    {0x1CF27, {}, 0, true},  // znamenny combining mark lomka
    {0x1CF28, {}, 0, true},  // znamenny combining mark kupnaya
    {0x1CF29, {}, 0, true},  // znamenny combining mark kachka
    {0x1CF2A, {}, 0, true},  // znamenny combining mark zevok
    {0x1CF2B, {}, 0, true},  // znamenny combining mark skoba
    {0x1CF2C, {}, 0, true},  // znamenny combining mark razseka
    {0x1CF2D, {}, 0, true},  // znamenny combining mark kryzh on left
    {0x1CF30, {}, 0, true},  // znamenny combining tonal range mark mrachno
    {0x1CF31, {}, 0, true},  // znamenny combining tonal range mark svetlo
    {0x1CF32, {}, 0, true},  // znamenny combining tonal range mark tresvetlo
    {0x1CF33, {}, 0, true},  // znamenny combining mark zaderzhka
    {0x1CF34, {}, 0, true},  // znamenny combining mark demestvenny zaderzhka
    {0x1CF35, {}, 0, true},  // znamenny combining mark otsechka
    {0x1CF36, {}, 0, true},  // znamenny combining mark podchashie
    {0x1CF37, {}, 0, true},  // znamenny combining mark podchashie with vertical stroke
    {0x1CF38, {}, 0, true},  // znamenny combining mark chashka
    {0x1CF39, {}, 0, true},  // znamenny combining mark chashka polnaya
    {0x1CF3A, {}, 0, true},  // znamenny combining mark oblachko
    {0x1CF3B, {}, 0, true},  // znamenny combining mark sorochya nozhka
    {0x1CF3C, {}, 0, true},  // znamenny combining mark tochka
    {0x1CF3D, {}, 0, true},  // znamenny combining mark dvoetochie
    {0x1CF3E, {}, 0, true},  // znamenny combining attaching vertical omet
    {0x1CF3F, {}, 0, true},  // znamenny combining mark curved omet
    {0x1CF40, {}, 0, true},  // znamenny combining mark kryzh
    {0x1CF41, {}, 0, true},  // znamenny combining lower tonal range indicator
    {0x1CF42, {}, 0, true},  // znamenny priznak modifier level-2
    {0x1CF43, {}, 0, true},  // znamenny priznak modifier level-3
    {0x1CF44, {}, 0, true},  // znamenny priznak modifier direction flip
    {0x1CF45, {}, 0, true},  // znamenny priznak modifier kryzh
    {0x1CF46, {}, 0, true},  // znamenny priznak modifier rog
    {0x1D167, {}, 0, true},  // musical symbol combining tremolo-1
    {0x1D168, {}, 0, true},  // musical symbol combining tremolo-2
    {0x1D169, {}, 0, true},  // musical symbol combining tremolo-3
    {0x1D173, {}, 0, false},  // musical symbol begin beam
    {0x1D174, {}, 0, false},  // musical symbol end beam
    {0x1D175, {}, 0, false},  // musical symbol begin tie
    {0x1D176, {}, 0, false},  // musical symbol end tie
    {0x1D177, {}, 0, false},  // musical symbol begin slur
    {0x1D178, {}, 0, false},  // musical symbol end slur
    {0x1D179, {}, 0, false},  // musical symbol begin phrase
    {0x1D17A, {}, 0, false},  // musical symbol end phrase
    {0x1D17B, {}, 0, true},  // musical symbol combining accent
    {0x1D17C, {}, 0, true},  // musical symbol combining staccato
    {0x1D17D, {}, 0, true},  // musical symbol combining tenuto
    {0x1D17E, {}, 0, true},  // musical symbol combining staccatissimo
    {0x1D17F, {}, 0, true},  // musical symbol combining marcato
    {0x1D180, {}, 0, true},  // musical symbol combining marcato-staccato
    {0x1D181, {}, 0, true},  // musical symbol combining accent-staccato
    {0x1D182, {}, 0, true},  // musical symbol combining loure
    {0x1D185, {}, 0, true},  // musical symbol combining doit
    {0x1D186, {}, 0, true},  // musical symbol combining rip
    {0x1D187, {}, 0, true},  // musical symbol combining flip
    {0x1D188, {}, 0, true},  // musical symbol combining smear
    {0x1D189, {}, 0, true},  // musical symbol combining bend
    {0x1D18A, {}, 0, true},  // musical symbol combining double tongue
    {0x1D18B, {}, 0, true},  // musical symbol combining triple tongue
    {0x1D1AA, {}, 0, true},  // musical symbol combining down bow
    {0x1D1AB, {}, 0, true},  // musical symbol combining up bow
    {0x1D1AC, {}, 0, true},  // musical symbol combining harmonic
    {0x1D1AD, {}, 0, true},  // musical symbol combining snap pizzicato
    {0x1D242, {}, 0, true},  // combining greek musical triseme
    {0x1D243, {}, 0, true},  // combining greek musical tetraseme
    {0x1D244, {}, 0, true},  // combining greek musical pentaseme
    {0x1D400, {'\x41'}, 1, false},  // mathematical bold capital a
    {0x1D401, {'\x42'}, 1, false},  // mathematical bold capital b
    {0x1D402, {'\x43'}, 1, false},  // mathematical bold capital c
    {0x1D403, {'\x44'}, 1, false},  // mathematical bold capital d
    {0x1D404, {'\x45'}, 1, false},  // mathematical bold capital e
    {0x1D405, {'\x46'}, 1, false},  // mathematical bold capital f
    {0x1D406, {'\x47'}, 1, false},  // mathematical bold capital g
    {0x1D407, {'\x48'}, 1, false},  // mathematical bold capital h
    {0x1D408, {'\x49'}, 1, false},  // mathematical bold capital i
    {0x1D409, {'\x4a'}, 1, false},  // mathematical bold capital j
    {0x1D40A, {'\x4b'}, 1, false},  // mathematical bold capital k
    {0x1D40B, {'\x4c'}, 1, false},  // mathematical bold capital l
    {0x1D40C, {'\x4d'}, 1, false},  // mathematical bold capital m
    {0x1D40D, {'\x4e'}, 1, false},  // mathematical bold capital n
    {0x1D40E, {'\x4f'}, 1, false},  // mathematical bold capital o
    {0x1D40F, {'\x50'}, 1, false},  // mathematical bold capital p
    {0x1D410, {'\x51'}, 1, false},  // mathematical bold capital q
    {0x1D411, {'\x52'}, 1, false},  // mathematical bold capital r
    {0x1D412, {'\x53'}, 1, false},  // mathematical bold capital s
    {0x1D413, {'\x54'}, 1, false},  // mathematical bold capital t
    {0x1D414, {'\x55'}, 1, false},  // mathematical bold capital u
    {0x1D415, {'\x56'}, 1, false},  // mathematical bold capital v
    {0x1D416, {'\x57'}, 1, false},  // mathematical bold capital w
    {0x1D417, {'\x58'}, 1, false},  // mathematical bold capital x
    {0x1D418, {'\x59'}, 1, false},  // mathematical bold capital y
    {0x1D419, {'\x5a'}, 1, false},  // mathematical bold capital z
    {0x1D41A, {'\x61'}, 1, false},  // mathematical bold small a
    {0x1D41B, {'\x62'}, 1, false},  // mathematical bold small b
    {0x1D41C, {'\x63'}, 1, false},  // mathematical bold small c
    {0x1D41D, {'\x64'}, 1, false},  // mathematical bold small d
    {0x1D41E, {'\x65'}, 1, false},  // mathematical bold small e
    {0x1D41F, {'\x66'}, 1, false},  // mathematical bold small f
    {0x1D420, {'\x67'}, 1, false},  // mathematical bold small g
    {0x1D421, {'\x68'}, 1, false},  // mathematical bold small h
    {0x1D422, {'\x69'}, 1, false},  // mathematical bold small i
    {0x1D423, {'\x6a'}, 1, false},  // mathematical bold small j
    {0x1D424, {'\x6b'}, 1, false},  // mathematical bold small k
    {0x1D425, {'\x6c'}, 1, false},  // mathematical bold small l
    {0x1D426, {'\x6d'}, 1, false},  // mathematical bold small m
    {0x1D427, {'\x6e'}, 1, false},  // mathematical bold small n
    {0x1D428, {'\x6f'}, 1, false},  // mathematical bold small o
    {0x1D429, {'\x70'}, 1, false},  // mathematical bold small p
    {0x1D42A, {'\x71'}, 1, false},  // mathematical bold small q
    {0x1D42B, {'\x72'}, 1, false},  // mathematical bold small r
    {0x1D42C, {'\x73'}, 1, false},  // mathematical bold small s
    {0x1D42D, {'\x74'}, 1, false},  // mathematical bold small t
    {0x1D42E, {'\x75'}, 1, false},  // mathematical bold small u
    {0x1D42F, {'\x76'}, 1, false},  // mathematical bold small v
    {0x1D430, {'\x77'}, 1, false},  // mathematical bold small w
    {0x1D431, {'\x78'}, 1, false},  // mathematical bold small x
    {0x1D432, {'\x79'}, 1, false},  // mathematical bold small y
    {0x1D433, {'\x7a'}, 1, false},  // mathematical bold small z
    {0x1D434, {'\x41'}, 1, false},  // mathematical italic capital a
    {0x1D435, {'\x42'}, 1, false},  // mathematical italic capital b
    {0x1D436, {'\x43'}, 1, false},  // mathematical italic capital c
    {0x1D437, {'\x44'}, 1, false},  // mathematical italic capital d
    {0x1D438, {'\x45'}, 1, false},  // mathematical italic capital e
    {0x1D439, {'\x46'}, 1, false},  // mathematical italic capital f
    {0x1D43A, {'\x47'}, 1, false},  // mathematical italic capital g
    {0x1D43B, {'\x48'}, 1, false},  // mathematical italic capital h
    {0x1D43C, {'\x49'}, 1, false},  // mathematical italic capital i
    {0x1D43D, {'\x4a'}, 1, false},  // mathematical italic capital j
    {0x1D43E, {'\x4b'}, 1, false},  // mathematical italic capital k
    {0x1D43F, {'\x4c'}, 1, false},  // mathematical italic capital l
    {0x1D440, {'\x4d'}, 1, false},  // mathematical italic capital m
    {0x1D441, {'\x4e'}, 1, false},  // mathematical italic capital n
    {0x1D442, {'\x4f'}, 1, false},  // mathematical italic capital o
    {0x1D443, {'\x50'}, 1, false},  // mathematical italic capital p
    {0x1D444, {'\x51'}, 1, false},  // mathematical italic capital q
    {0x1D445, {'\x52'}, 1, false},  // mathematical italic capital r
    {0x1D446, {'\x53'}, 1, false},  // mathematical italic capital s
    {0x1D447, {'\x54'}, 1, false},  // mathematical italic capital t
    {0x1D448, {'\x55'}, 1, false},  // mathematical italic capital u
    {0x1D449, {'\x56'}, 1, false},  // mathematical italic capital v
    {0x1D44A, {'\x57'}, 1, false},  // mathematical italic capital w
    {0x1D44B, {'\x58'}, 1, false},  // mathematical italic capital x
    {0x1D44C, {'\x59'}, 1, false},  // mathematical italic capital y
    {0x1D44D, {'\x5a'}, 1, false},  // mathematical italic capital z
    {0x1D44E, {'\x61'}, 1, false},  // mathematical italic small a
    {0x1D44F, {'\x62'}, 1, false},  // mathematical italic small b
    {0x1D450, {'\x63'}, 1, false},  // mathematical italic small c
    {0x1D451, {'\x64'}, 1, false},  // mathematical italic small d
    {0x1D452, {'\x65'}, 1, false},  // mathematical italic small e
    {0x1D453, {'\x66'}, 1, false},  // mathematical italic small f
    {0x1D454, {'\x67'}, 1, false},  // mathematical italic small g
    {0x1D456, {'\x69'}, 1, false},  // mathematical italic small i
    {0x1D457, {'\x6a'}, 1, false},  // mathematical italic small j
    {0x1D458, {'\x6b'}, 1, false},  // mathematical italic small k
    {0x1D459, {'\x6c'}, 1, false},  // mathematical italic small l
    {0x1D45A, {'\x6d'}, 1, false},  // mathematical italic small m
    {0x1D45B, {'\x6e'}, 1, false},  // mathematical italic small n
    {0x1D45C, {'\x6f'}, 1, false},  // mathematical italic small o
    {0x1D45D, {'\x70'}, 1, false},  // mathematical italic small p
    {0x1D45E, {'\x71'}, 1, false},  // mathematical italic small q
    {0x1D45F, {'\x72'}, 1, false},  // mathematical italic small r
    {0x1D460, {'\x73'}, 1, false},  // mathematical italic small s
    {0x1D461, {'\x74'}, 1, false},  // mathematical italic small t
    {0x1D462, {'\x75'}, 1, false},  // mathematical italic small u
    {0x1D463, {'\x76'}, 1, false},  // mathematical italic small v
    {0x1D464, {'\x77'}, 1, false},  // mathematical italic small w
    {0x1D465, {'\x78'}, 1, false},  // mathematical italic small x
    {0x1D466, {'\x79'}, 1, false},  // mathematical italic small y
    {0x1D467, {'\x7a'}, 1, false},  // mathematical italic small z
    {0x1D468, {'\x41'}, 1, false},  // mathematical bold italic capital a
    {0x1D469, {'\x42'}, 1, false},  // mathematical bold italic capital b
    {0x1D46A, {'\x43'}, 1, false},  // mathematical bold italic capital c
    {0x1D46B, {'\x44'}, 1, false},  // mathematical bold italic capital d
    {0x1D46C, {'\x45'}, 1, false},  // mathematical bold italic capital e
    {0x1D46D, {'\x46'}, 1, false},  // mathematical bold italic capital f
    {0x1D46E, {'\x47'}, 1, false},  // mathematical bold italic capital g
    {0x1D46F, {'\x48'}, 1, false},  // mathematical bold italic capital h
    {0x1D470, {'\x49'}, 1, false},  // mathematical bold italic capital i
    {0x1D471, {'\x4a'}, 1, false},  // mathematical bold italic capital j
    {0x1D472, {'\x4b'}, 1, false},  // mathematical bold italic capital k
    {0x1D473, {'\x4c'}, 1, false},  // mathematical bold italic capital l
    {0x1D474, {'\x4d'}, 1, false},  // mathematical bold italic capital m
    {0x1D475, {'\x4e'}, 1, false},  // mathematical bold italic capital n
    {0x1D476, {'\x4f'}, 1, false},  // mathematical bold italic capital o
    {0x1D477, {'\x50'}, 1, false},  // mathematical bold italic capital p
    {0x1D478, {'\x51'}, 1, false},  // mathematical bold italic capital q
    {0x1D479, {'\x52'}, 1, false},  // mathematical bold italic capital r
    {0x1D47A, {'\x53'}, 1, false},  // mathematical bold italic capital s
    {0x1D47B, {'\x54'}, 1, false},  // mathematical bold italic capital t
    {0x1D47C, {'\x55'}, 1, false},  // mathematical bold italic capital u
    {0x1D47D, {'\x56'}, 1, false},  // mathematical bold italic capital v
    {0x1D47E, {'\x57'}, 1, false},  // mathematical bold italic capital w
    {0x1D47F, {'\x58'}, 1, false},  // mathematical bold italic capital x
    {0x1D480, {'\x59'}, 1, false},  // mathematical bold italic capital y
    {0x1D481, {'\x5a'}, 1, false},  // mathematical bold italic capital z
    {0x1D482, {'\x61'}, 1, false},  // mathematical bold italic small a
    {0x1D483, {'\x62'}, 1, false},  // mathematical bold italic small b
    {0x1D484, {'\x63'}, 1, false},  // mathematical bold italic small c
    {0x1D485, {'\x64'}, 1, false},  // mathematical bold italic small d
    {0x1D486, {'\x65'}, 1, false},  // mathematical bold italic small e
    {0x1D487, {'\x66'}, 1, false},  // mathematical bold italic small f
    {0x1D488, {'\x67'}, 1, false},  // mathematical bold italic small g
    {0x1D489, {'\x68'}, 1, false},  // mathematical bold italic small h
    {0x1D48A, {'\x69'}, 1, false},  // mathematical bold italic small i
    {0x1D48B, {'\x6a'}, 1, false},  // mathematical bold italic small j
    {0x1D48C, {'\x6b'}, 1, false},  // mathematical bold italic small k
    {0x1D48D, {'\x6c'}, 1, false},  // mathematical bold italic small l
    {0x1D48E, {'\x6d'}, 1, false},  // mathematical bold italic small m
    {0x1D48F, {'\x6e'}, 1, false},  // mathematical bold italic small n
    {0x1D490, {'\x6f'}, 1, false},  // mathematical bold italic small o
    {0x1D491, {'\x70'}, 1, false},  // mathematical bold italic small p
    {0x1D492, {'\x71'}, 1, false},  // mathematical bold italic small q
    {0x1D493, {'\x72'}, 1, false},  // mathematical bold italic small r
    {0x1D494, {'\x73'}, 1, false},  // mathematical bold italic small s
    {0x1D495, {'\x74'}, 1, false},  // mathematical bold italic small t
    {0x1D496, {'\x75'}, 1, false},  // mathematical bold italic small u
    {0x1D497, {'\x76'}, 1, false},  // mathematical bold italic small v
    {0x1D498, {'\x77'}, 1, false},  // mathematical bold italic small w
    {0x1D499, {'\x78'}, 1, false},  // mathematical bold italic small x
    {0x1D49A, {'\x79'}, 1, false},  // mathematical bold italic small y
    {0x1D49B, {'\x7a'}, 1, false},  // mathematical bold italic small z
    {0x1D49C, {'\x41'}, 1, false},  // mathematical script capital a
    {0x1D49E, {'\x43'}, 1, false},  // mathematical script capital c
    {0x1D49F, {'\x44'}, 1, false},  // mathematical script capital d
    {0x1D4A2, {'\x47'}, 1, false},  // mathematical script capital g
    {0x1D4A5, {'\x4a'}, 1, false},  // mathematical script capital j
    {0x1D4A6, {'\x4b'}, 1, false},  // mathematical script capital k
    {0x1D4A9, {'\x4e'}, 1, false},  // mathematical script capital n
    {0x1D4AA, {'\x4f'}, 1, false},  // mathematical script capital o
    {0x1D4AB, {'\x50'}, 1, false},  // mathematical script capital p
    {0x1D4AC, {'\x51'}, 1, false},  // mathematical script capital q
    {0x1D4AE, {'\x53'}, 1, false},  // mathematical script capital s
    {0x1D4AF, {'\x54'}, 1, false},  // mathematical script capital t
    {0x1D4B0, {'\x55'}, 1, false},  // mathematical script capital u
    {0x1D4B1, {'\x56'}, 1, false},  // mathematical script capital v
    {0x1D4B2, {'\x57'}, 1, false},  // mathematical script capital w
    {0x1D4B3, {'\x58'}, 1, false},  // mathematical script capital x
    {0x1D4B4, {'\x59'}, 1, false},  // mathematical script capital y
    {0x1D4B5, {'\x5a'}, 1, false},  // mathematical script capital z
    {0x1D4B6, {'\x61'}, 1, false},  // mathematical script small a
    {0x1D4B7, {'\x62'}, 1, false},  // mathematical script small b
    {0x1D4B8, {'\x63'}, 1, false},  // mathematical script small c
    {0x1D4B9, {'\x64'}, 1, false},  // mathematical script small d
    {0x1D4BB, {'\x66'}, 1, false},  // mathematical script small f
    {0x1D4BD, {'\x68'}, 1, false},  // mathematical script small h
    {0x1D4BE, {'\x69'}, 1, false},  // mathematical script small i
    {0x1D4BF, {'\x6a'}, 1, false},  // mathematical script small j
    {0x1D4C0, {'\x6b'}, 1, false},  // mathematical script small k
    {0x1D4C1, {'\x6c'}, 1, false},  // mathematical script small l
    {0x1D4C2, {'\x6d'}, 1, false},  // mathematical script small m
    {0x1D4C3, {'\x6e'}, 1, false},  // mathematical script small n
    {0x1D4C5, {'\x70'}, 1, false},  // mathematical script small p
    {0x1D4C6, {'\x71'}, 1, false},  // mathematical script small q
    {0x1D4C7, {'\x72'}, 1, false},  // mathematical script small r
    {0x1D4C8, {'\x73'}, 1, false},  // mathematical script small s
    {0x1D4C9, {'\x74'}, 1, false},  // mathematical script small t
    {0x1D4CA, {'\x75'}, 1, false},  // mathematical script small u
    {0x1D4CB, {'\x76'}, 1, false},  // mathematical script small v
    {0x1D4CC, {'\x77'}, 1, false},  // mathematical script small w
    {0x1D4CD, {'\x78'}, 1, false},  // mathematical script small x
    {0x1D4CE, {'\x79'}, 1, false},  // mathematical script small y
    {0x1D4CF, {'\x7a'}, 1, false},  // mathematical script small z
    {0x1D4D0, {'\x41'}, 1, false},  // mathematical bold script capital a
    {0x1D4D1, {'\x42'}, 1, false},  // mathematical bold script capital b
    {0x1D4D2, {'\x43'}, 1, false},  // mathematical bold script capital c
    {0x1D4D3, {'\x44'}, 1, false},  // mathematical bold script capital d
    {0x1D4D4, {'\x45'}, 1, false},  // mathematical bold script capital e
    {0x1D4D5, {'\x46'}, 1, false},  // mathematical bold script capital f
    {0x1D4D6, {'\x47'}, 1, false},  // mathematical bold script capital g
    {0x1D4D7, {'\x48'}, 1, false},  // mathematical bold script capital h
    {0x1D4D8, {'\x49'}, 1, false},  // mathematical bold script capital i
    {0x1D4D9, {'\x4a'}, 1, false},  // mathematical bold script capital j
    {0x1D4DA, {'\x4b'}, 1, false},  // mathematical bold script capital k
    {0x1D4DB, {'\x4c'}, 1, false},  // mathematical bold script capital l
    {0x1D4DC, {'\x4d'}, 1, false},  // mathematical bold script capital m
    {0x1D4DD, {'\x4e'}, 1, false},  // mathematical bold script capital n
    {0x1D4DE, {'\x4f'}, 1, false},  // mathematical bold script capital o
    {0x1D4DF, {'\x50'}, 1, false},  // mathematical bold script capital p
    {0x1D4E0, {'\x51'}, 1, false},  // mathematical bold script capital q
    {0x1D4E1, {'\x52'}, 1, false},  // mathematical bold script capital r
    {0x1D4E2, {'\x53'}, 1, false},  // mathematical bold script capital s
    {0x1D4E3, {'\x54'}, 1, false},  // mathematical bold script capital t
    {0x1D4E4, {'\x55'}, 1, false},  // mathematical bold script capital u
    {0x1D4E5, {'\x56'}, 1, false},  // mathematical bold script capital v
    {0x1D4E6, {'\x57'}, 1, false},  // mathematical bold script capital w
    {0x1D4E7, {'\x58'}, 1, false},  // mathematical bold script capital x
    {0x1D4E8, {'\x59'}, 1, false},  // mathematical bold script capital y
    {0x1D4E9, {'\x5a'}, 1, false},  // mathematical bold script capital z
    {0x1D4EA, {'\x61'}, 1, false},  // mathematical bold script small a
    {0x1D4EB, {'\x62'}, 1, false},  // mathematical bold script small b
    {0x1D4EC, {'\x63'}, 1, false},  // mathematical bold script small c
    {0x1D4ED, {'\x64'}, 1, false},  // mathematical bold script small d
    {0x1D4EE, {'\x65'}, 1, false},  // mathematical bold script small e
    {0x1D4EF, {'\x66'}, 1, false},  // mathematical bold script small f
    {0x1D4F0, {'\x67'}, 1, false},  // mathematical bold script small g
    {0x1D4F1, {'\x68'}, 1, false},  // mathematical bold script small h
    {0x1D4F2, {'\x69'}, 1, false},  // mathematical bold script small i
    {0x1D4F3, {'\x6a'}, 1, false},  // mathematical bold script small j
    {0x1D4F4, {'\x6b'}, 1, false},  // mathematical bold script small k
    {0x1D4F5, {'\x6c'}, 1, false},  // mathematical bold script small l
    {0x1D4F6, {'\x6d'}, 1, false},  // mathematical bold script small m
    {0x1D4F7, {'\x6e'}, 1, false},  // mathematical bold script small n
    {0x1D4F8, {'\x6f'}, 1, false},  // mathematical bold script small o
    {0x1D4F9, {'\x70'}, 1, false},  // mathematical bold script small p
    {0x1D4FA, {'\x71'}, 1, false},  // mathematical bold script small q
    {0x1D4FB, {'\x72'}, 1, false},  // mathematical bold script small r
    {0x1D4FC, {'\x73'}, 1, false},  // mathematical bold script small s
    {0x1D4FD, {'\x74'}, 1, false},  // mathematical bold script small t
    {0x1D4FE, {'\x75'}, 1, false},  // mathematical bold script small u
    {0x1D4FF, {'\x76'}, 1, false},  // mathematical bold script small v
    {0x1D500, {'\x77'}, 1, false},  // mathematical bold script small w
    {0x1D501, {'\x78'}, 1, false},  // mathematical bold script small x
    {0x1D502, {'\x79'}, 1, false},  // mathematical bold script small y
    {0x1D503, {'\x7a'}, 1, false},  // mathematical bold script small z
    {0x1D504, {'\x41'}, 1, false},  // mathematical fraktur capital a
    {0x1D505, {'\x42'}, 1, false},  // mathematical fraktur capital b
    {0x1D507, {'\x44'}, 1, false},  // mathematical fraktur capital d
    {0x1D508, {'\x45'}, 1, false},  // mathematical fraktur capital e
    {0x1D509, {'\x46'}, 1, false},  // mathematical fraktur capital f
    {0x1D50A, {'\x47'}, 1, false},  // mathematical fraktur capital g
    {0x1D50D, {'\x4a'}, 1, false},  // mathematical fraktur capital j
    {0x1D50E, {'\x4b'}, 1, false},  // mathematical fraktur capital k
    {0x1D50F, {'\x4c'}, 1, false},  // mathematical fraktur capital l
    {0x1D510, {'\x4d'}, 1, false},  // mathematical fraktur capital m
    {0x1D511, {'\x4e'}, 1, false},  // mathematical fraktur capital n
    {0x1D512, {'\x4f'}, 1, false},  // mathematical fraktur capital o
    {0x1D513, {'\x50'}, 1, false},  // mathematical fraktur capital p
    {0x1D514, {'\x51'}, 1, false},  // mathematical fraktur capital q
    {0x1D516, {'\x53'}, 1, false},  // mathematical fraktur capital s
    {0x1D517, {'\x54'}, 1, false},  // mathematical fraktur capital t
    {0x1D518, {'\x55'}, 1, false},  // mathematical fraktur capital u
    {0x1D519, {'\x56'}, 1, false},  // mathematical fraktur capital v
    {0x1D51A, {'\x57'}, 1, false},  // mathematical fraktur capital w
    {0x1D51B, {'\x58'}, 1, false},  // mathematical fraktur capital x
    {0x1D51C, {'\x59'}, 1, false},  // mathematical fraktur capital y
    {0x1D51E, {'\x61'}, 1, false},  // mathematical fraktur small a
    {0x1D51F, {'\x62'}, 1, false},  // mathematical fraktur small b
    {0x1D520, {'\x63'}, 1, false},  // mathematical fraktur small c
    {0x1D521, {'\x64'}, 1, false},  // mathematical fraktur small d
    {0x1D522, {'\x65'}, 1, false},  // mathematical fraktur small e
    {0x1D523, {'\x66'}, 1, false},  // mathematical fraktur small f
    {0x1D524, {'\x67'}, 1, false},  // mathematical fraktur small g
    {0x1D525, {'\x68'}, 1, false},  // mathematical fraktur small h
    {0x1D526, {'\x69'}, 1, false},  // mathematical fraktur small i
    {0x1D527, {'\x6a'}, 1, false},  // mathematical fraktur small j
    {0x1D528, {'\x6b'}, 1, false},  // mathematical fraktur small k
    {0x1D529, {'\x6c'}, 1, false},  // mathematical fraktur small l
    {0x1D52A, {'\x6d'}, 1, false},  // mathematical fraktur small m
    {0x1D52B, {'\x6e'}, 1, false},  // mathematical fraktur small n
    {0x1D52C, {'\x6f'}, 1, false},  // mathematical fraktur small o
    {0x1D52D, {'\x70'}, 1, false},  // mathematical fraktur small p
    {0x1D52E, {'\x71'}, 1, false},  // mathematical fraktur small q
    {0x1D52F, {'\x72'}, 1, false},  // mathematical fraktur small r
    {0x1D530, {'\x73'}, 1, false},  // mathematical fraktur small s
    {0x1D531, {'\x74'}, 1, false},  // mathematical fraktur small t
    {0x1D532, {'\x75'}, 1, false},  // mathematical fraktur small u
    {0x1D533, {'\x76'}, 1, false},  // mathematical fraktur small v
    {0x1D534, {'\x77'}, 1, false},  // mathematical fraktur small w
    {0x1D535, {'\x78'}, 1, false},  // mathematical fraktur small x
    {0x1D536, {'\x79'}, 1, false},  // mathematical fraktur small y
    {0x1D537, {'\x7a'}, 1, false},  // mathematical fraktur small z
    {0x1D538, {'\x41'}, 1, false},  // mathematical double-struck capital a
    {0x1D539, {'\x42'}, 1, false},  // mathematical double-struck capital b
    {0x1D53B, {'\x44'}, 1, false},  // mathematical double-struck capital d
    {0x1D53C, {'\x45'}, 1, false},  // mathematical double-struck capital e
    {0x1D53D, {'\x46'}, 1, false},  // mathematical double-struck capital f
    {0x1D53E, {'\x47'}, 1, false},  // mathematical double-struck capital g
    {0x1D540, {'\x49'}, 1, false},  // mathematical double-struck capital i
    {0x1D541, {'\x4a'}, 1, false},  // mathematical double-struck capital j
    {0x1D542, {'\x4b'}, 1, false},  // mathematical double-struck capital k
    {0x1D543, {'\x4c'}, 1, false},  // mathematical double-struck capital l
    {0x1D544, {'\x4d'}, 1, false},  // mathematical double-struck capital m
    {0x1D546, {'\x4f'}, 1, false},  // mathematical double-struck capital o
    {0x1D54A, {'\x53'}, 1, false},  // mathematical double-struck capital s
    {0x1D54B, {'\x54'}, 1, false},  // mathematical double-struck capital t
    {0x1D54C, {'\x55'}, 1, false},  // mathematical double-struck capital u
    {0x1D54D, {'\x56'}, 1, false},  // mathematical double-struck capital v
    {0x1D54E, {'\x57'}, 1, false},  // mathematical double-struck capital w
    {0x1D54F, {'\x58'}, 1, false},  // mathematical double-struck capital x
    {0x1D550, {'\x59'}, 1, false},  // mathematical double-struck capital y
    {0x1D552, {'\x61'}, 1, false},  // mathematical double-struck small a
    {0x1D553, {'\x62'}, 1, false},  // mathematical double-struck small b
    {0x1D554, {'\x63'}, 1, false},  // mathematical double-struck small c
    {0x1D555, {'\x64'}, 1, false},  // mathematical double-struck small d
    {0x1D556, {'\x65'}, 1, false},  // mathematical double-struck small e
    {0x1D557, {'\x66'}, 1, false},  // mathematical double-struck small f
    {0x1D558, {'\x67'}, 1, false},  // mathematical double-struck small g
    {0x1D559, {'\x68'}, 1, false},  // mathematical double-struck small h
    {0x1D55A, {'\x69'}, 1, false},  // mathematical double-struck small i
    {0x1D55B, {'\x6a'}, 1, false},  // mathematical double-struck small j
    {0x1D55C, {'\x6b'}, 1, false},  // mathematical double-struck small k
    {0x1D55D, {'\x6c'}, 1, false},  // mathematical double-struck small l
    {0x1D55E, {'\x6d'}, 1, false},  // mathematical double-struck small m
    {0x1D55F, {'\x6e'}, 1, false},  // mathematical double-struck small n
    {0x1D560, {'\x6f'}, 1, false},  // mathematical double-struck small o
    {0x1D561, {'\x70'}, 1, false},  // mathematical double-struck small p
    {0x1D562, {'\x71'}, 1, false},  // mathematical double-struck small q
    {0x1D563, {'\x72'}, 1, false},  // mathematical double-struck small r
    {0x1D564, {'\x73'}, 1, false},  // mathematical double-struck small s
    {0x1D565, {'\x74'}, 1, false},  // mathematical double-struck small t
    {0x1D566, {'\x75'}, 1, false},  // mathematical double-struck small u
    {0x1D567, {'\x76'}, 1, false},  // mathematical double-struck small v
    {0x1D568, {'\x77'}, 1, false},  // mathematical double-struck small w
    {0x1D569, {'\x78'}, 1, false},  // mathematical double-struck small x
    {0x1D56A, {'\x79'}, 1, false},  // mathematical double-struck small y
    {0x1D56B, {'\x7a'}, 1, false},  // mathematical double-struck small z
    {0x1D56C, {'\x41'}, 1, false},  // mathematical bold fraktur capital a
    {0x1D56D, {'\x42'}, 1, false},  // mathematical bold fraktur capital b
    {0x1D56E, {'\x43'}, 1, false},  // mathematical bold fraktur capital c
    {0x1D56F, {'\x44'}, 1, false},  // mathematical bold fraktur capital d
    {0x1D570, {'\x45'}, 1, false},  // mathematical bold fraktur capital e
    {0x1D571, {'\x46'}, 1, false},  // mathematical bold fraktur capital f
    {0x1D572, {'\x47'}, 1, false},  // mathematical bold fraktur capital g
    {0x1D573, {'\x48'}, 1, false},  // mathematical bold fraktur capital h
    {0x1D574, {'\x49'}, 1, false},  // mathematical bold fraktur capital i
    {0x1D575, {'\x4a'}, 1, false},  // mathematical bold fraktur capital j
    {0x1D576, {'\x4b'}, 1, false},  // mathematical bold fraktur capital k
    {0x1D577, {'\x4c'}, 1, false},  // mathematical bold fraktur capital l
    {0x1D578, {'\x4d'}, 1, false},  // mathematical bold fraktur capital m
    {0x1D579, {'\x4e'}, 1, false},  // mathematical bold fraktur capital n
    {0x1D57A, {'\x4f'}, 1, false},  // mathematical bold fraktur capital o
    {0x1D57B, {'\x50'}, 1, false},  // mathematical bold fraktur capital p
    {0x1D57C, {'\x51'}, 1, false},  // mathematical bold fraktur capital q
    {0x1D57D, {'\x52'}, 1, false},  // mathematical bold fraktur capital r
    {0x1D57E, {'\x53'}, 1, false},  // mathematical bold fraktur capital s
    {0x1D57F, {'\x54'}, 1, false},  // mathematical bold fraktur capital t
    {0x1D580, {'\x55'}, 1, false},  // mathematical bold fraktur capital u
    {0x1D581, {'\x56'}, 1, false},  // mathematical bold fraktur capital v
    {0x1D582, {'\x57'}, 1, false},  // mathematical bold fraktur capital w
    {0x1D583, {'\x58'}, 1, false},  // mathematical bold fraktur capital x
    {0x1D584, {'\x59'}, 1, false},  // mathematical bold fraktur capital y
    {0x1D585, {'\x5a'}, 1, false},  // mathematical bold fraktur capital z
    {0x1D586, {'\x61'}, 1, false},  // mathematical bold fraktur small a
    {0x1D587, {'\x62'}, 1, false},  // mathematical bold fraktur small b
    {0x1D588, {'\x63'}, 1, false},  // mathematical bold fraktur small c
    {0x1D589, {'\x64'}, 1, false},  // mathematical bold fraktur small d
    {0x1D58A, {'\x65'}, 1, false},  // mathematical bold fraktur small e
    {0x1D58B, {'\x66'}, 1, false},  // mathematical bold fraktur small f
    {0x1D58C, {'\x67'}, 1, false},  // mathematical bold fraktur small g
    {0x1D58D, {'\x68'}, 1, false},  // mathematical bold fraktur small h
    {0x1D58E, {'\x69'}, 1, false},  // mathematical bold fraktur small i
    {0x1D58F, {'\x6a'}, 1, false},  // mathematical bold fraktur small j
    {0x1D590, {'\x6b'}, 1, false},  // mathematical bold fraktur small k
    {0x1D591, {'\x6c'}, 1, false},  // mathematical bold fraktur small l
    {0x1D592, {'\x6d'}, 1, false},  // mathematical bold fraktur small m
    {0x1D593, {'\x6e'}, 1, false},  // mathematical bold fraktur small n
    {0x1D594, {'\x6f'}, 1, false},  // mathematical bold fraktur small o
    {0x1D595, {'\x70'}, 1, false},  // mathematical bold fraktur small p
    {0x1D596, {'\x71'}, 1, false},  // mathematical bold fraktur small q
    {0x1D597, {'\x72'}, 1, false},  // mathematical bold fraktur small r
    {0x1D598, {'\x73'}, 1, false},  // mathematical bold fraktur small s
    {0x1D599, {'\x74'}, 1, false},  // mathematical bold fraktur small t
    {0x1D59A, {'\x75'}, 1, false},  // mathematical bold fraktur small u
    {0x1D59B, {'\x76'}, 1, false},  // mathematical bold fraktur small v
    {0x1D59C, {'\x77'}, 1, false},  // mathematical bold fraktur small w
    {0x1D59D, {'\x78'}, 1, false},  // mathematical bold fraktur small x
    {0x1D59E, {'\x79'}, 1, false},  // mathematical bold fraktur small y
    {0x1D59F, {'\x7a'}, 1, false},  // mathematical bold fraktur small z
    {0x1D5A0, {'\x41'}, 1, false},  // mathematical sans-serif capital a
    {0x1D5A1, {'\x42'}, 1, false},  // mathematical sans-serif capital b
    {0x1D5A2, {'\x43'}, 1, false},  // mathematical sans-serif capital c
    {0x1D5A3, {'\x44'}, 1, false},  // mathematical sans-serif capital d
    {0x1D5A4, {'\x45'}, 1, false},  // mathematical sans-serif capital e
    {0x1D5A5, {'\x46'}, 1, false},  // mathematical sans-serif capital f
    {0x1D5A6, {'\x47'}, 1, false},  // mathematical sans-serif capital g
    {0x1D5A7, {'\x48'}, 1, false},  // mathematical sans-serif capital h
    {0x1D5A8, {'\x49'}, 1, false},  // mathematical sans-serif capital i
    {0x1D5A9, {'\x4a'}, 1, false},  // mathematical sans-serif capital j
    {0x1D5AA, {'\x4b'}, 1, false},  // mathematical sans-serif capital k
    {0x1D5AB, {'\x4c'}, 1, false},  // mathematical sans-serif capital l
    {0x1D5AC, {'\x4d'}, 1, false},  // mathematical sans-serif capital m
    {0x1D5AD, {'\x4e'}, 1, false},  // mathematical sans-serif capital n
    {0x1D5AE, {'\x4f'}, 1, false},  // mathematical sans-serif capital o
    {0x1D5AF, {'\x50'}, 1, false},  // mathematical sans-serif capital p
    {0x1D5B0, {'\x51'}, 1, false},  // mathematical sans-serif capital q
    {0x1D5B1, {'\x52'}, 1, false},  // mathematical sans-serif capital r
    {0x1D5B2, {'\x53'}, 1, false},  // mathematical sans-serif capital s
    {0x1D5B3, {'\x54'}, 1, false},  // mathematical sans-serif capital t
    {0x1D5B4, {'\x55'}, 1, false},  // mathematical sans-serif capital u
    {0x1D5B5, {'\x56'}, 1, false},  // mathematical sans-serif capital v
    {0x1D5B6, {'\x57'}, 1, false},  // mathematical sans-serif capital w
    {0x1D5B7, {'\x58'}, 1, false},  // mathematical sans-serif capital x
    {0x1D5B8, {'\x59'}, 1, false},  // mathematical sans-serif capital y
    {0x1D5B9, {'\x5a'}, 1, false},  // mathematical sans-serif capital z
    {0x1D5BA, {'\x61'}, 1, false},  // mathematical sans-serif small a
    {0x1D5BB, {'\x62'}, 1, false},  // mathematical sans-serif small b
    {0x1D5BC, {'\x63'}, 1, false},  // mathematical sans-serif small c
    {0x1D5BD, {'\x64'}, 1, false},  // mathematical sans-serif small d
    {0x1D5BE, {'\x65'}, 1, false},  // mathematical sans-serif small e
    {0x1D5BF, {'\x66'}, 1, false},  // mathematical sans-serif small f
    {0x1D5C0, {'\x67'}, 1, false},  // mathematical sans-serif small g
    {0x1D5C1, {'\x68'}, 1, false},  // mathematical sans-serif small h
    {0x1D5C2, {'\x69'}, 1, false},  // mathematical sans-serif small i
    {0x1D5C3, {'\x6a'}, 1, false},  // mathematical sans-serif small j
    {0x1D5C4, {'\x6b'}, 1, false},  // mathematical sans-serif small k
    {0x1D5C5, {'\x6c'}, 1, false},  // mathematical sans-serif small l
    {0x1D5C6, {'\x6d'}, 1, false},  // mathematical sans-serif small m
    {0x1D5C7, {'\x6e'}, 1, false},  // mathematical sans-serif small n
    {0x1D5C8, {'\x6f'}, 1, false},  // mathematical sans-serif small o
    {0x1D5C9, {'\x70'}, 1, false},  // mathematical sans-serif small p
    {0x1D5CA, {'\x71'}, 1, false},  // mathematical sans-serif small q
    {0x1D5CB, {'\x72'}, 1, false},  // mathematical sans-serif small r
    {0x1D5CC, {'\x73'}, 1, false},  // mathematical sans-serif small s
    {0x1D5CD, {'\x74'}, 1, false},  // mathematical sans-serif small t
    {0x1D5CE, {'\x75'}, 1, false},  // mathematical sans-serif small u
    {0x1D5CF, {'\x76'}, 1, false},  // mathematical sans-serif small v
    {0x1D5D0, {'\x77'}, 1, false},  // mathematical sans-serif small w
    {0x1D5D1, {'\x78'}, 1, false},  // mathematical sans-serif small x
    {0x1D5D2, {'\x79'}, 1, false},  // mathematical sans-serif small y
    {0x1D5D3, {'\x7a'}, 1, false},  // mathematical sans-serif small z
    {0x1D5D4, {'\x41'}, 1, false},  // mathematical sans-serif bold capital a
    {0x1D5D5, {'\x42'}, 1, false},  // mathematical sans-serif bold capital b
    {0x1D5D6, {'\x43'}, 1, false},  // mathematical sans-serif bold capital c
    {0x1D5D7, {'\x44'}, 1, false},  // mathematical sans-serif bold capital d
    {0x1D5D8, {'\x45'}, 1, false},  // mathematical sans-serif bold capital e
    {0x1D5D9, {'\x46'}, 1, false},  // mathematical sans-serif bold capital f
    {0x1D5DA, {'\x47'}, 1, false},  // mathematical sans-serif bold capital g
    {0x1D5DB, {'\x48'}, 1, false},  // mathematical sans-serif bold capital h
    {0x1D5DC, {'\x49'}, 1, false},  // mathematical sans-serif bold capital i
    {0x1D5DD, {'\x4a'}, 1, false},  // mathematical sans-serif bold capital j
    {0x1D5DE, {'\x4b'}, 1, false},  // mathematical sans-serif bold capital k
    {0x1D5DF, {'\x4c'}, 1, false},  // mathematical sans-serif bold capital l
    {0x1D5E0, {'\x4d'}, 1, false},  // mathematical sans-serif bold capital m
    {0x1D5E1, {'\x4e'}, 1, false},  // mathematical sans-serif bold capital n
    {0x1D5E2, {'\x4f'}, 1, false},  // mathematical sans-serif bold capital o
    {0x1D5E3, {'\x50'}, 1, false},  // mathematical sans-serif bold capital p
    {0x1D5E4, {'\x51'}, 1, false},  // mathematical sans-serif bold capital q
    {0x1D5E5, {'\x52'}, 1, false},  // mathematical sans-serif bold capital r
    {0x1D5E6, {'\x53'}, 1, false},  // mathematical sans-serif bold capital s
    {0x1D5E7, {'\x54'}, 1, false},  // mathematical sans-serif bold capital t
    {0x1D5E8, {'\x55'}, 1, false},  // mathematical sans-serif bold capital u
    {0x1D5E9, {'\x56'}, 1, false},  // mathematical sans-serif bold capital v
    {0x1D5EA, {'\x57'}, 1, false},  // mathematical sans-serif bold capital w
    {0x1D5EB, {'\x58'}, 1, false},  // mathematical sans-serif bold capital x
    {0x1D5EC, {'\x59'}, 1, false},  // mathematical sans-serif bold capital y
    {0x1D5ED, {'\x5a'}, 1, false},  // mathematical sans-serif bold capital z
    {0x1D5EE, {'\x61'}, 1, false},  // mathematical sans-serif bold small a
    {0x1D5EF, {'\x62'}, 1, false},  // mathematical sans-serif bold small b
    {0x1D5F0, {'\x63'}, 1, false},  // mathematical sans-serif bold small c
    {0x1D5F1, {'\x64'}, 1, false},  // mathematical sans-serif bold small d
    {0x1D5F2, {'\x65'}, 1, false},  // mathematical sans-serif bold small e
    {0x1D5F3, {'\x66'}, 1, false},  // mathematical sans-serif bold small f
    {0x1D5F4, {'\x67'}, 1, false},  // mathematical sans-serif bold small g
    {0x1D5F5, {'\x68'}, 1, false},  // mathematical sans-serif bold small h
    {0x1D5F6, {'\x69'}, 1, false},  // mathematical sans-serif bold small i
    {0x1D5F7, {'\x6a'}, 1, false},  // mathematical sans-serif bold small j
    {0x1D5F8, {'\x6b'}, 1, false},  // mathematical sans-serif bold small k
    {0x1D5F9, {'\x6c'}, 1, false},  // mathematical sans-serif bold small l
    {0x1D5FA, {'\x6d'}, 1, false},  // mathematical sans-serif bold small m
    {0x1D5FB, {'\x6e'}, 1, false},  // mathematical sans-serif bold small n
    {0x1D5FC, {'\x6f'}, 1, false},  // mathematical sans-serif bold small o
    {0x1D5FD, {'\x70'}, 1, false},  // mathematical sans-serif bold small p
    {0x1D5FE, {'\x71'}, 1, false},  // mathematical sans-serif bold small q
    {0x1D5FF, {'\x72'}, 1, false},  // mathematical sans-serif bold small r
    {0x1D600, {'\x73'}, 1, false},  // mathematical sans-serif bold small s
    {0x1D601, {'\x74'}, 1, false},  // mathematical sans-serif bold small t
    {0x1D602, {'\x75'}, 1, false},  // mathematical sans-serif bold small u
    {0x1D603, {'\x76'}, 1, false},  // mathematical sans-serif bold small v
    {0x1D604, {'\x77'}, 1, false},  // mathematical sans-serif bold small w
    {0x1D605, {'\x78'}, 1, false},  // mathematical sans-serif bold small x
    {0x1D606, {'\x79'}, 1, false},  // mathematical sans-serif bold small y
    {0x1D607, {'\x7a'}, 1, false},  // mathematical sans-serif bold small z
    {0x1D608, {'\x41'}, 1, false},  // mathematical sans-serif italic capital a
    {0x1D609, {'\x42'}, 1, false},  // mathematical sans-serif italic capital b
    {0x1D60A, {'\x43'}, 1, false},  // mathematical sans-serif italic capital c
    {0x1D60B, {'\x44'}, 1, false},  // mathematical sans-serif italic capital d
    {0x1D60C, {'\x45'}, 1, false},  // mathematical sans-serif italic capital e
    {0x1D60D, {'\x46'}, 1, false},  // mathematical sans-serif italic capital f
    {0x1D60E, {'\x47'}, 1, false},  // mathematical sans-serif italic capital g
    {0x1D60F, {'\x48'}, 1, false},  // mathematical sans-serif italic capital h
    {0x1D610, {'\x49'}, 1, false},  // mathematical sans-serif italic capital i
    {0x1D611, {'\x4a'}, 1, false},  // mathematical sans-serif italic capital j
    {0x1D612, {'\x4b'}, 1, false},  // mathematical sans-serif italic capital k
    {0x1D613, {'\x4c'}, 1, false},  // mathematical sans-serif italic capital l
    {0x1D614, {'\x4d'}, 1, false},  // mathematical sans-serif italic capital m
    {0x1D615, {'\x4e'}, 1, false},  // mathematical sans-serif italic capital n
    {0x1D616, {'\x4f'}, 1, false},  // mathematical sans-serif italic capital o
    {0x1D617, {'\x50'}, 1, false},  // mathematical sans-serif italic capital p
    {0x1D618, {'\x51'}, 1, false},  // mathematical sans-serif italic capital q
    {0x1D619, {'\x52'}, 1, false},  // mathematical sans-serif italic capital r
    {0x1D61A, {'\x53'}, 1, false},  // mathematical sans-serif italic capital s
    {0x1D61B, {'\x54'}, 1, false},  // mathematical sans-serif italic capital t
    {0x1D61C, {'\x55'}, 1, false},  // mathematical sans-serif italic capital u
    {0x1D61D, {'\x56'}, 1, false},  // mathematical sans-serif italic capital v
    {0x1D61E, {'\x57'}, 1, false},  // mathematical sans-serif italic capital w
    {0x1D61F, {'\x58'}, 1, false},  // mathematical sans-serif italic capital x
    {0x1D620, {'\x59'}, 1, false},  // mathematical sans-serif italic capital y
    {0x1D621, {'\x5a'}, 1, false},  // mathematical sans-serif italic capital z
    {0x1D622, {'\x61'}, 1, false},  // mathematical sans-serif italic small a
    {0x1D623, {'\x62'}, 1, false},  // mathematical sans-serif italic small b
    {0x1D624, {'\x63'}, 1, false},  // mathematical sans-serif italic small c
    {0x1D625, {'\x64'}, 1, false},  // mathematical sans-serif italic small d
    {0x1D626, {'\x65'}, 1, false},  // mathematical sans-serif italic small e
    {0x1D627, {'\x66'}, 1, false},  // mathematical sans-serif italic small f
    {0x1D628, {'\x67'}, 1, false},  // mathematical sans-serif italic small g
    {0x1D629, {'\x68'}, 1, false},  // mathematical sans-serif italic small h
    {0x1D62A, {'\x69'}, 1, false},  // mathematical sans-serif italic small i
    {0x1D62B, {'\x6a'}, 1, false},  // mathematical sans-serif italic small j
    {0x1D62C, {'\x6b'}, 1, false},  // mathematical sans-serif italic small k
    {0x1D62D, {'\x6c'}, 1, false},  // mathematical sans-serif italic small l
    {0x1D62E, {'\x6d'}, 1, false},  // mathematical sans-serif italic small m
    {0x1D62F, {'\x6e'}, 1, false},  // mathematical sans-serif italic small n
    {0x1D630, {'\x6f'}, 1, false},  // mathematical sans-serif italic small o
    {0x1D631, {'\x70'}, 1, false},  // mathematical sans-serif italic small p
    {0x1D632, {'\x71'}, 1, false},  // mathematical sans-serif italic small q
    {0x1D633, {'\x72'}, 1, false},  // mathematical sans-serif italic small r
    {0x1D634, {'\x73'}, 1, false},  // mathematical sans-serif italic small s
    {0x1D635, {'\x74'}, 1, false},  // mathematical sans-serif italic small t
    {0x1D636, {'\x75'}, 1, false},  // mathematical sans-serif italic small u
    {0x1D637, {'\x76'}, 1, false},  // mathematical sans-serif italic small v
    {0x1D638, {'\x77'}, 1, false},  // mathematical sans-serif italic small w
    {0x1D639, {'\x78'}, 1, false},  // mathematical sans-serif italic small x
    {0x1D63A, {'\x79'}, 1, false},  // mathematical sans-serif italic small y
    {0x1D63B, {'\x7a'}, 1, false},  // mathematical sans-serif italic small z
    {0x1D63C, {'\x41'}, 1, false},  // mathematical sans-serif bold italic capital a
    {0x1D63D, {'\x42'}, 1, false},  // mathematical sans-serif bold italic capital b
    {0x1D63E, {'\x43'}, 1, false},  // mathematical sans-serif bold italic capital c
    {0x1D63F, {'\x44'}, 1, false},  // mathematical sans-serif bold italic capital d
    {0x1D640, {'\x45'}, 1, false},  // mathematical sans-serif bold italic capital e
    {0x1D641, {'\x46'}, 1, false},  // mathematical sans-serif bold italic capital f
    {0x1D642, {'\x47'}, 1, false},  // mathematical sans-serif bold italic capital g
    {0x1D643, {'\x48'}, 1, false},  // mathematical sans-serif bold italic capital h
    {0x1D644, {'\x49'}, 1, false},  // mathematical sans-serif bold italic capital i
    {0x1D645, {'\x4a'}, 1, false},  // mathematical sans-serif bold italic capital j
    {0x1D646, {'\x4b'}, 1, false},  // mathematical sans-serif bold italic capital k
    {0x1D647, {'\x4c'}, 1, false},  // mathematical sans-serif bold italic capital l
    {0x1D648, {'\x4d'}, 1, false},  // mathematical sans-serif bold italic capital m
    {0x1D649, {'\x4e'}, 1, false},  // mathematical sans-serif bold italic capital n
    {0x1D64A, {'\x4f'}, 1, false},  // mathematical sans-serif bold italic capital o
    {0x1D64B, {'\x50'}, 1, false},  // mathematical sans-serif bold italic capital p
    {0x1D64C, {'\x51'}, 1, false},  // mathematical sans-serif bold italic capital q
    {0x1D64D, {'\x52'}, 1, false},  // mathematical sans-serif bold italic capital r
    {0x1D64E, {'\x53'}, 1, false},  // mathematical sans-serif bold italic capital s
    {0x1D64F, {'\x54'}, 1, false},  // mathematical sans-serif bold italic capital t
    {0x1D650, {'\x55'}, 1, false},  // mathematical sans-serif bold italic capital u
    {0x1D651, {'\x56'}, 1, false},  // mathematical sans-serif bold italic capital v
    {0x1D652, {'\x57'}, 1, false},  // mathematical sans-serif bold italic capital w
    {0x1D653, {'\x58'}, 1, false},  // mathematical sans-serif bold italic capital x
    {0x1D654, {'\x59'}, 1, false},  // mathematical sans-serif bold italic capital y
    {0x1D655, {'\x5a'}, 1, false},  // mathematical sans-serif bold italic capital z
    {0x1D656, {'\x61'}, 1, false},  // mathematical sans-serif bold italic small a
    {0x1D657, {'\x62'}, 1, false},  // mathematical sans-serif bold italic small b
    {0x1D658, {'\x63'}, 1, false},  // mathematical sans-serif bold italic small c
    {0x1D659, {'\x64'}, 1, false},  // mathematical sans-serif bold italic small d
    {0x1D65A, {'\x65'}, 1, false},  // mathematical sans-serif bold italic small e
    {0x1D65B, {'\x66'}, 1, false},  // mathematical sans-serif bold italic small f
    {0x1D65C, {'\x67'}, 1, false},  // mathematical sans-serif bold italic small g
    {0x1D65D, {'\x68'}, 1, false},  // mathematical sans-serif bold italic small h
    {0x1D65E, {'\x69'}, 1, false},  // mathematical sans-serif bold italic small i
    {0x1D65F, {'\x6a'}, 1, false},  // mathematical sans-serif bold italic small j
    {0x1D660, {'\x6b'}, 1, false},  // mathematical sans-serif bold italic small k
    {0x1D661, {'\x6c'}, 1, false},  // mathematical sans-serif bold italic small l
    {0x1D662, {'\x6d'}, 1, false},  // mathematical sans-serif bold italic small m
    {0x1D663, {'\x6e'}, 1, false},  // mathematical sans-serif bold italic small n
    {0x1D664, {'\x6f'}, 1, false},  // mathematical sans-serif bold italic small o
    {0x1D665, {'\x70'}, 1, false},  // mathematical sans-serif bold italic small p
    {0x1D666, {'\x71'}, 1, false},  // mathematical sans-serif bold italic small q
    {0x1D667, {'\x72'}, 1, false},  // mathematical sans-serif bold italic small r
    {0x1D668, {'\x73'}, 1, false},  // mathematical sans-serif bold italic small s
    {0x1D669, {'\x74'}, 1, false},  // mathematical sans-serif bold italic small t
    {0x1D66A, {'\x75'}, 1, false},  // mathematical sans-serif bold italic small u
    {0x1D66B, {'\x76'}, 1, false},  // mathematical sans-serif bold italic small v
    {0x1D66C, {'\x77'}, 1, false},  // mathematical sans-serif bold italic small w
    {0x1D66D, {'\x78'}, 1, false},  // mathematical sans-serif bold italic small x
    {0x1D66E, {'\x79'}, 1, false},  // mathematical sans-serif bold italic small y
    {0x1D66F, {'\x7a'}, 1, false},  // mathematical sans-serif bold italic small z
    {0x1D670, {'\x41'}, 1, false},  // mathematical monospace capital a
    {0x1D671, {'\x42'}, 1, false},  // mathematical monospace capital b
    {0x1D672, {'\x43'}, 1, false},  // mathematical monospace capital c
    {0x1D673, {'\x44'}, 1, false},  // mathematical monospace capital d
    {0x1D674, {'\x45'}, 1, false},  // mathematical monospace capital e
    {0x1D675, {'\x46'}, 1, false},  // mathematical monospace capital f
    {0x1D676, {'\x47'}, 1, false},  // mathematical monospace capital g
    {0x1D677, {'\x48'}, 1, false},  // mathematical monospace capital h
    {0x1D678, {'\x49'}, 1, false},  // mathematical monospace capital i
    {0x1D679, {'\x4a'}, 1, false},  // mathematical monospace capital j
    {0x1D67A, {'\x4b'}, 1, false},  // mathematical monospace capital k
    {0x1D67B, {'\x4c'}, 1, false},  // mathematical monospace capital l
    {0x1D67C, {'\x4d'}, 1, false},  // mathematical monospace capital m
    {0x1D67D, {'\x4e'}, 1, false},  // mathematical monospace capital n
    {0x1D67E, {'\x4f'}, 1, false},  // mathematical monospace capital o
    {0x1D67F, {'\x50'}, 1, false},  // mathematical monospace capital p
    {0x1D680, {'\x51'}, 1, false},  // mathematical monospace capital q
    {0x1D681, {'\x52'}, 1, false},  // mathematical monospace capital r
    {0x1D682, {'\x53'}, 1, false},  // mathematical monospace capital s
    {0x1D683, {'\x54'}, 1, false},  // mathematical monospace capital t
    {0x1D684, {'\x55'}, 1, false},  // mathematical monospace capital u
    {0x1D685, {'\x56'}, 1, false},  // mathematical monospace capital v
    {0x1D686, {'\x57'}, 1, false},  // mathematical monospace capital w
    {0x1D687, {'\x58'}, 1, false},  // mathematical monospace capital x
    {0x1D688, {'\x59'}, 1, false},  // mathematical monospace capital y
    {0x1D689, {'\x5a'}, 1, false},  // mathematical monospace capital z
    {0x1D68A, {'\x61'}, 1, false},  // mathematical monospace small a
    {0x1D68B, {'\x62'}, 1, false},  // mathematical monospace small b
    {0x1D68C, {'\x63'}, 1, false},  // mathematical monospace small c
    {0x1D68D, {'\x64'}, 1, false},  // mathematical monospace small d
    {0x1D68E, {'\x65'}, 1, false},  // mathematical monospace small e
    {0x1D68F, {'\x66'}, 1, false},  // mathematical monospace small f
    {0x1D690, {'\x67'}, 1, false},  // mathematical monospace small g
    {0x1D691, {'\x68'}, 1, false},  // mathematical monospace small h
    {0x1D692, {'\x69'}, 1, false},  // mathematical monospace small i
    {0x1D693, {'\x6a'}, 1, false},  // mathematical monospace small j
    {0x1D694, {'\x6b'}, 1, false},  // mathematical monospace small k
    {0x1D695, {'\x6c'}, 1, false},  // mathematical monospace small l
    {0x1D696, {'\x6d'}, 1, false},  // mathematical monospace small m
    {0x1D697, {'\x6e'}, 1, false},  // mathematical monospace small n
    {0x1D698, {'\x6f'}, 1, false},  // mathematical monospace small o
    {0x1D699, {'\x70'}, 1, false},  // mathematical monospace small p
    {0x1D69A, {'\x71'}, 1, false},  // mathematical monospace small q
    {0x1D69B, {'\x72'}, 1, false},  // mathematical monospace small r
    {0x1D69C, {'\x73'}, 1, false},  // mathematical monospace small s
    {0x1D69D, {'\x74'}, 1, false},  // mathematical monospace small t
    {0x1D69E, {'\x75'}, 1, false},  // mathematical monospace small u
    {0x1D69F, {'\x76'}, 1, false},  // mathematical monospace small v
    {0x1D6A0, {'\x77'}, 1, false},  // mathematical monospace small w
    {0x1D6A1, {'\x78'}, 1, false},  // mathematical monospace small x
    {0x1D6A2, {'\x79'}, 1, false},  // mathematical monospace small y
    {0x1D6A3, {'\x7a'}, 1, false},  // mathematical monospace small z
    {0x1D6A4, {'\x69'}, 1, false},  // mathematical italic small dotless i
    {0x1D6A5, {'\x6a'}, 1, false},  // mathematical italic small dotless j
    {0x1D6AA, {'\xe2'}, 1, false},  // mathematical bold capital gamma
    {0x1D6AF, {'\xe9'}, 1, false},  // mathematical bold capital theta
    {0x1D6B9, {'\xe9'}, 1, false},  // mathematical bold capital theta symbol
    {0x1D6BA, {'\xe4'}, 1, false},  // mathematical bold capital sigma
    {0x1D6BD, {'\xe8'}, 1, false},  // mathematical bold capital phi
    {0x1D6C0, {'\xea'}, 1, false},  // mathematical bold capital omega
    {0x1D6C2, {'\xe0'}, 1, false},  // mathematical bold small alpha
    {0x1D6C5, {'\xeb'}, 1, false},  // mathematical bold small delta
    {0x1D6C6, {'\xee'}, 1, false},  // mathematical bold small epsilon
    {0x1D6D1, {'\xe3'}, 1, false},  // mathematical bold small pi
    {0x1D6D4, {'\xe5'}, 1, false},  // mathematical bold small sigma
    {0x1D6D5, {'\xe7'}, 1, false},  // mathematical bold small tau
    {0x1D6D7, {'\xed'}, 1, false},  // mathematical bold small phi
    {0x1D6DC, {'\xee'}, 1, false},  // mathematical bold epsilon symbol
    {0x1D6DF, {'\xed'}, 1, false},  // mathematical bold phi symbol
    {0x1D6E1, {'\xe3'}, 1, false},  // mathematical bold pi symbol
    {0x1D6E4, {'\xe2'}, 1, false},  // mathematical italic capital gamma
    {0x1D6E9, {'\xe9'}, 1, false},  // mathematical italic capital theta
    {0x1D6F3, {'\xe9'}, 1, false},  // mathematical italic capital theta symbol
    {0x1D6F4, {'\xe4'}, 1, false},  // mathematical italic capital sigma
    {0x1D6F7, {'\xe8'}, 1, false},  // mathematical italic capital phi
    {0x1D6FA, {'\xea'}, 1, false},  // mathematical italic capital omega
    {0x1D6FC, {'\xe0'}, 1, false},  // mathematical italic small alpha
    {0x1D6FF, {'\xeb'}, 1, false},  // mathematical italic small delta
    {0x1D700, {'\xee'}, 1, false},  // mathematical italic small epsilon
    {0x1D70B, {'\xe3'}, 1, false},  // mathematical italic small pi
    {0x1D70E, {'\xe5'}, 1, false},  // mathematical italic small sigma
    {0x1D70F, {'\xe7'}, 1, false},  // mathematical italic small tau
    {0x1D711, {'\xed'}, 1, false},  // mathematical italic small phi
    {0x1D716, {'\xee'}, 1, false},  // mathematical italic epsilon symbol
    {0x1D719, {'\xed'}, 1, false},  // mathematical italic phi symbol
    {0x1D71B, {'\xe3'}, 1, false},  // mathematical italic pi symbol
    {0x1D71E, {'\xe2'}, 1, false},  // mathematical bold italic capital gamma
    {0x1D723, {'\xe9'}, 1, false},  // mathematical bold italic capital theta
    {0x1D72D, {'\xe9'}, 1, false},  // mathematical bold italic capital theta symbol
    {0x1D72E, {'\xe4'}, 1, false},  // mathematical bold italic capital sigma
    {0x1D731, {'\xe8'}, 1, false},  // mathematical bold italic capital phi
    {0x1D734, {'\xea'}, 1, false},  // mathematical bold italic capital omega
    {0x1D736, {'\xe0'}, 1, false},  // mathematical bold italic small alpha
    {0x1D739, {'\xeb'}, 1, false},  // mathematical bold italic small delta
    {0x1D73A, {'\xee'}, 1, false},  // mathematical bold italic small epsilon
    {0x1D745, {'\xe3'}, 1, false},  // mathematical bold italic small pi
    {0x1D748, {'\xe5'}, 1, false},  // mathematical bold italic small sigma
    {0x1D749, {'\xe7'}, 1, false},  // mathematical bold italic small tau
    {0x1D74B, {'\xed'}, 1, false},  // mathematical bold italic small phi
    {0x1D750, {'\xee'}, 1, false},  // mathematical bold italic epsilon symbol
    {0x1D753, {'\xed'}, 1, false},  // mathematical bold italic phi symbol
    {0x1D755, {'\xe3'}, 1, false},  // mathematical bold italic pi symbol
    {0x1D758, {'\xe2'}, 1, false},  // mathematical sans-serif bold capital gamma
    {0x1D75D, {'\xe9'}, 1, false},  // mathematical sans-serif bold capital theta
    {0x1D767, {'\xe9'}, 1, false},  // mathematical sans-serif bold capital theta symbol
    {0x1D768, {'\xe4'}, 1, false},  // mathematical sans-serif bold capital sigma
    {0x1D76B, {'\xe8'}, 1, false},  // mathematical sans-serif bold capital phi
    {0x1D76E, {'\xea'}, 1, false},  // mathematical sans-serif bold capital omega
    {0x1D770, {'\xe0'}, 1, false},  // mathematical sans-serif bold small alpha
    {0x1D773, {'\xeb'}, 1, false},  // mathematical sans-serif bold small delta
    {0x1D774, {'\xee'}, 1, false},  // mathematical sans-serif bold small epsilon
    {0x1D77F, {'\xe3'}, 1, false},  // mathematical sans-serif bold small pi
    {0x1D782, {'\xe5'}, 1, false},  // mathematical sans-serif bold small sigma
    {0x1D783, {'\xe7'}, 1, false},  // mathematical sans-serif bold small tau
    {0x1D785, {'\xed'}, 1, false},  // mathematical sans-serif bold small phi
    {0x1D78A, {'\xee'}, 1, false},  // mathematical sans-serif bold epsilon symbol
    {0x1D78D, {'\xed'}, 1, false},  // mathematical sans-serif bold phi symbol
    {0x1D78F, {'\xe3'}, 1, false},  // mathematical sans-serif bold pi symbol
    {0x1D792, {'\xe2'}, 1, false},  // mathematical sans-serif bold italic capital gamma
    {0x1D797, {'\xe9'}, 1, false},  // mathematical sans-serif bold italic capital theta
    {0x1D7A1, {'\xe9'}, 1, false},  // mathematical sans-serif bold italic capital theta symbol
    {0x1D7A2, {'\xe4'}, 1, false},  // mathematical sans-serif bold italic capital sigma
    {0x1D7A5, {'\xe8'}, 1, false},  // mathematical sans-serif bold italic capital phi
    {0x1D7A8, {'\xea'}, 1, false},  // mathematical sans-serif bold italic capital omega
    {0x1D7AA, {'\xe0'}, 1, false},  // mathematical sans-serif bold italic small alpha
    {0x1D7AD, {'\xeb'}, 1, false},  // mathematical sans-serif bold italic small delta
    {0x1D7AE, {'\xee'}, 1, false},  // mathematical sans-serif bold italic small epsilon
    {0x1D7B9, {'\xe3'}, 1, false},  // mathematical sans-serif bold italic small pi
    {0x1D7BC, {'\xe5'}, 1, false},  // mathematical sans-serif bold italic small sigma
    {0x1D7BD, {'\xe7'}, 1, false},  // mathematical sans-serif bold italic small tau
    {0x1D7BF, {'\xed'}, 1, false},  // mathematical sans-serif bold italic small phi
    {0x1D7C4, {'\xee'}, 1, false},  // mathematical sans-serif bold italic epsilon symbol
    {0x1D7C7, {'\xed'}, 1, false},  // mathematical sans-serif bold italic phi symbol
    {0x1D7C9, {'\xe3'}, 1, false},  // mathematical sans-serif bold italic pi symbol
    {0x1D7CE, {'\x30'}, 1, false},  // mathematical bold digit zero
    {0x1D7CF, {'\x31'}, 1, false},  // mathematical bold digit one
    {0x1D7D0, {'\x32'}, 1, false},  // mathematical bold digit two
    {0x1D7D1, {'\x33'}, 1, false},  // mathematical bold digit three
    {0x1D7D2, {'\x34'}, 1, false},  // mathematical bold digit four
    {0x1D7D3, {'\x35'}, 1, false},  // mathematical bold digit five
    {0x1D7D4, {'\x36'}, 1, false},  // mathematical bold digit six
    {0x1D7D5, {'\x37'}, 1, false},  // mathematical bold digit seven
    {0x1D7D6, {'\x38'}, 1, false},  // mathematical bold digit eight
    {0x1D7D7, {'\x39'}, 1, false},  // mathematical bold digit nine
    {0x1D7D8, {'\x30'}, 1, false},  // mathematical double-struck digit zero
    {0x1D7D9, {'\x31'}, 1, false},  // mathematical double-struck digit one
    {0x1D7DA, {'\x32'}, 1, false},  // mathematical double-struck digit two
    {0x1D7DB, {'\x33'}, 1, false},  // mathematical double-struck digit three
    {0x1D7DC, {'\x34'}, 1, false},  // mathematical double-struck digit four
    {0x1D7DD, {'\x35'}, 1, false},  // mathematical double-struck digit five
    {0x1D7DE, {'\x36'}, 1, false},  // mathematical double-struck digit six
    {0x1D7DF, {'\x37'}, 1, false},  // mathematical double-struck digit seven
    {0x1D7E0, {'\x38'}, 1, false},  // mathematical double-struck digit eight
    {0x1D7E1, {'\x39'}, 1, false},  // mathematical double-struck digit nine
    {0x1D7E2, {'\x30'}, 1, false},  // mathematical sans-serif digit zero
    {0x1D7E3, {'\x31'}, 1, false},  // mathematical sans-serif digit one
    {0x1D7E4, {'\x32'}, 1, false},  // mathematical sans-serif digit two
    {0x1D7E5, {'\x33'}, 1, false},  // mathematical sans-serif digit three
    {0x1D7E6, {'\x34'}, 1, false},  // mathematical sans-serif digit four
    {0x1D7E7, {'\x35'}, 1, false},  // mathematical sans-serif digit five
    {0x1D7E8, {'\x36'}, 1, false},  // mathematical sans-serif digit six
    {0x1D7E9, {'\x37'}, 1, false},  // mathematical sans-serif digit seven
    {0x1D7EA, {'\x38'}, 1, false},  // mathematical sans-serif digit eight
    {0x1D7EB, {'\x39'}, 1, false},  // mathematical sans-serif digit nine
    {0x1D7EC, {'\x30'}, 1, false},  // mathematical sans-serif bold digit zero
    {0x1D7ED, {'\x31'}, 1, false},  // mathematical sans-serif bold digit one
    {0x1D7EE, {'\x32'}, 1, false},  // mathematical sans-serif bold digit two
    {0x1D7EF, {'\x33'}, 1, false},  // mathematical sans-serif bold digit three
    {0x1D7F0, {'\x34'}, 1, false},  // mathematical sans-serif bold digit four
    {0x1D7F1, {'\x35'}, 1, false},  // mathematical sans-serif bold digit five
    {0x1D7F2, {'\x36'}, 1, false},  // mathematical sans-serif bold digit six
    {0x1D7F3, {'\x37'}, 1, false},  // mathematical sans-serif bold digit seven
    {0x1D7F4, {'\x38'}, 1, false},  // mathematical sans-serif bold digit eight
    {0x1D7F5, {'\x39'}, 1, false},  // mathematical sans-serif bold digit nine
    {0x1D7F6, {'\x30'}, 1, false},  // mathematical monospace digit zero
    {0x1D7F7, {'\x31'}, 1, false},  // mathematical monospace digit one
    {0x1D7F8, {'\x32'}, 1, false},  // mathematical monospace digit two
    {0x1D7F9, {'\x33'}, 1, false},  // mathematical monospace digit three
    {0x1D7FA, {'\x34'}, 1, false},  // mathematical monospace digit four
    {0x1D7FB, {'\x35'}, 1, false},  // mathematical monospace digit five
    {0x1D7FC, {'\x36'}, 1, false},  // mathematical monospace digit six
    {0x1D7FD, {'\x37'}, 1, false},  // mathematical monospace digit seven
    {0x1D7FE, {'\x38'}, 1, false},  // mathematical monospace digit eight
    {0x1D7FF, {'\x39'}, 1, false},  // mathematical monospace digit nine
    {0x1DA00, {}, 0, true},  // signwriting head rim
    {0x1DA01, {}, 0, true},  // signwriting head movement-wallplane straight
    {0x1DA02, {}, 0, true},  // signwriting head movement-wallplane tilt
    {0x1DA03, {}, 0, true},  // signwriting head movement-floorplane straight
    {0x1DA04, {}, 0, true},  // signwriting head movement-wallplane curve
    {0x1DA05, {}, 0, true},  // signwriting head movement-floorplane curve
    {0x1DA06, {}, 0, true},  // signwriting head movement circle
    {0x1DA07, {}, 0, true},  // signwriting face direction position nose forward tilting
    {0x1DA08, {}, 0, true},  // signwriting face direction position nose up or down
    {0x1DA09, {}, 0, true},  // signwriting face direction position nose up or down tilting
    {0x1DA0A, {}, 0, true},  // signwriting eyebrows straight up
    {0x1DA0B, {}, 0, true},  // signwriting eyebrows straight neutral
    {0x1DA0C, {}, 0, true},  // signwriting eyebrows straight down
    {0x1DA0D, {}, 0, true},  // signwriting dreamy eyebrows neutral down
    {0x1DA0E, {}, 0, true},  // signwriting dreamy eyebrows down neutral
    {0x1DA0F, {}, 0, true},  // signwriting dreamy eyebrows up neutral
    {0x1DA10, {}, 0, true},  // signwriting dreamy eyebrows neutral up
    {0x1DA11, {}, 0, true},  // signwriting forehead neutral
    {0x1DA12, {}, 0, true},  // signwriting forehead contact
    {0x1DA13, {}, 0, true},  // signwriting forehead wrinkled
    {0x1DA14, {}, 0, true},  // signwriting eyes open
    {0x1DA15, {}, 0, true},  // signwriting eyes squeezed
    {0x1DA16, {}, 0, true},  // signwriting eyes closed
    {0x1DA17, {}, 0, true},  // signwriting eye blink single
    {0x1DA18, {}, 0, true},  // signwriting eye blink multiple
    {0x1DA19, {}, 0, true},  // signwriting eyes half open
    {0x1DA1A, {}, 0, true},  // signwriting eyes wide open
    {0x1DA1B, {}, 0, true},  // signwriting eyes half closed
    {0x1DA1C, {}, 0, true},  // signwriting eyes widening movement
    {0x1DA1D, {}, 0, true},  // signwriting eye wink
    {0x1DA1E, {}, 0, true},  // signwriting eyelashes up
    {0x1DA1F, {}, 0, true},  // signwriting eyelashes down
    {0x1DA20, {}, 0, true},  // signwriting eyelashes fluttering
    {0x1DA21, {}, 0, true},  // signwriting eyegaze-wallplane straight
    {0x1DA22, {}, 0, true},  // signwriting eyegaze-wallplane straight double
    {0x1DA23, {}, 0, true},  // signwriting eyegaze-wallplane straight alternating
    {0x1DA24, {}, 0, true},  // signwriting eyegaze-floorplane straight
    {0x1DA25, {}, 0, true},  // signwriting eyegaze-floorplane straight double
    {0x1DA26, {}, 0, true},  // signwriting eyegaze-floorplane straight alternating
    {0x1DA27, {}, 0, true},  // signwriting eyegaze-wallplane curved
    {0x1DA28, {}, 0, true},  // signwriting eyegaze-floorplane curved
    {0x1DA29, {}, 0, true},  // signwriting eyegaze-wallplane circling
    {0x1DA2A, {}, 0, true},  // signwriting cheeks puffed
    {0x1DA2B, {}, 0, true},  // signwriting cheeks neutral
    {0x1DA2C, {}, 0, true},  // signwriting cheeks sucked
    {0x1DA2D, {}, 0, true},  // signwriting tense cheeks high
    {0x1DA2E, {}, 0, true},  // signwriting tense cheeks middle
    {0x1DA2F, {}, 0, true},  // signwriting tense cheeks low
    {0x1DA30, {}, 0, true},  // signwriting ears
    {0x1DA31, {}, 0, true},  // signwriting nose neutral
    {0x1DA32, {}, 0, true},  // signwriting nose contact
    {0x1DA33, {}, 0, true},  // signwriting nose wrinkles
    {0x1DA34, {}, 0, true},  // signwriting nose wiggles
    {0x1DA35, {}, 0, true},  // signwriting air blowing out
    {0x1DA36, {}, 0, true},  // signwriting air sucking in
    {0x1DA3B, {}, 0, true},  // signwriting mouth closed neutral
    {0x1DA3C, {}, 0, true},  // signwriting mouth closed forward
    {0x1DA3D, {}, 0, true},  // signwriting mouth closed contact
    {0x1DA3E, {}, 0, true},  // signwriting mouth smile
    {0x1DA3F, {}, 0, true},  // signwriting mouth smile wrinkled
    {0x1DA40, {}, 0, true},  // signwriting mouth smile open
    {0x1DA41, {}, 0, true},  // signwriting mouth frown
    {0x1DA42, {}, 0, true},  // signwriting mouth frown wrinkled
    {0x1DA43, {}, 0, true},  // signwriting mouth frown open
    {0x1DA44, {}, 0, true},  // signwriting mouth open circle
    {0x1DA45, {}, 0, true},  // signwriting mouth open forward
    {0x1DA46, {}, 0, true},  // signwriting mouth open wrinkled
    {0x1DA47, {}, 0, true},  // signwriting mouth open oval
    {0x1DA48, {}, 0, true},  // signwriting mouth open oval wrinkled
    {0x1DA49, {}, 0, true},  // signwriting mouth open oval yawn
    {0x1DA4A, {}, 0, true},  // signwriting mouth open rectangle
    {0x1DA4B, {}, 0, true},  // signwriting mouth open rectangle wrinkled
    {0x1DA4C, {}, 0, true},  // signwriting mouth open rectangle yawn
    {0x1DA4D, {}, 0, true},  // signwriting mouth kiss
    {0x1DA4E, {}, 0, true},  // signwriting mouth kiss forward
    {0x1DA4F, {}, 0, true},  // signwriting mouth kiss wrinkled
    {0x1DA50, {}, 0, true},  // signwriting mouth tense
    {0x1DA51, {}, 0, true},  // signwriting mouth tense forward
    {0x1DA52, {}, 0, true},  // signwriting mouth tense sucked
    {0x1DA53, {}, 0, true},  // signwriting lips pressed together
    {0x1DA54, {}, 0, true},  // signwriting lip lower over upper
    {0x1DA55, {}, 0, true},  // signwriting lip upper over lower
    {0x1DA56, {}, 0, true},  // signwriting mouth corners
    {0x1DA57, {}, 0, true},  // signwriting mouth wrinkles single
    {0x1DA58, {}, 0, true},  // signwriting mouth wrinkles double
    {0x1DA59, {}, 0, true},  // signwriting tongue sticking out far
    {0x1DA5A, {}, 0, true},  // signwriting tongue licking lips
    {0x1DA5B, {}, 0, true},  // signwriting tongue tip between lips
    {0x1DA5C, {}, 0, true},  // signwriting tongue tip touching inside mouth
    {0x1DA5D, {}, 0, true},  // signwriting tongue inside mouth relaxed
    {0x1DA5E, {}, 0, true},  // signwriting tongue moves against cheek
    {0x1DA5F, {}, 0, true},  // signwriting tongue centre sticking out
    {0x1DA60, {}, 0, true},  // signwriting tongue centre inside mouth
    {0x1DA61, {}, 0, true},  // signwriting teeth
    {0x1DA62, {}, 0, true},  // signwriting teeth movement
    {0x1DA63, {}, 0, true},  // signwriting teeth on tongue
    {0x1DA64, {}, 0, true},  // signwriting teeth on tongue movement
    {0x1DA65, {}, 0, true},  // signwriting teeth on lips
    {0x1DA66, {}, 0, true},  // signwriting teeth on lips movement
    {0x1DA67, {}, 0, true},  // signwriting teeth bite lips
    {0x1DA68, {}, 0, true},  // signwriting movement-wallplane jaw
    {0x1DA69, {}, 0, true},  // signwriting movement-floorplane jaw
    {0x1DA6A, {}, 0, true},  // signwriting neck
    {0x1DA6B, {}, 0, true},  // signwriting hair
    {0x1DA6C, {}, 0, true},  // signwriting excitement
    {0x1DA75, {}, 0, true},  // signwriting upper body tilting from hip joints
    {0x1DA84, {}, 0, true},  // signwriting location head neck
    {0x1DA9B, {}, 0, true},  // signwriting fill modifier-2
    {0x1DA9C, {}, 0, true},  // signwriting fill modifier-3
    {0x1DA9D, {}, 0, true},  // signwriting fill modifier-4
    {0x1DA9E, {}, 0, true},  // signwriting fill modifier-5
    {0x1DA9F, {}, 0, true},  // signwriting fill modifier-6
    {0x1DAA1, {}, 0, true},  // signwriting rotation modifier-2
    {0x1DAA2, {}, 0, true},  // signwriting rotation modifier-3
    {0x1DAA3, {}, 0, true},  // signwriting rotation modifier-4
    {0x1DAA4, {}, 0, true},  // signwriting rotation modifier-5
    {0x1DAA5, {}, 0, true},  // signwriting rotation modifier-6
    {0x1DAA6, {}, 0, true},  // signwriting rotation modifier-7
    {0x1DAA7, {}, 0, true},  // signwriting rotation modifier-8
    {0x1DAA8, {}, 0, true},  // signwriting rotation modifier-9
    {0x1DAA9, {}, 0, true},  // signwriting rotation modifier-10
    {0x1DAAA, {}, 0, true},  // signwriting rotation modifier-11
    {0x1DAAB, {}, 0, true},  // signwriting rotation modifier-12
    {0x1DAAC, {}, 0, true},  // signwriting rotation modifier-13
    {0x1DAAD, {}, 0, true},  // signwriting rotation modifier-14
    {0x1DAAE, {}, 0, true},  // signwriting rotation modifier-15
    {0x1DAAF, {}, 0, true},  // signwriting rotation modifier-16
    {0x1DF09, {'\x74'}, 1, false},  // latin small letter t with hook and retroflex hook
    {0x1DF11, {'\x6c'}, 1, false},  // latin small letter l with fishhook
    {0x1DF13, {'\x6c'}, 1, false},  // latin small letter l with belt and palatal hook
    {0x1DF14, {'\x6e'}, 1, false},  // latin small letter eng with palatal hook
    {0x1DF16, {'\x72'}, 1, false},  // latin small letter r with fishhook and palatal hook
    {0x1DF1A, {'\x69'}, 1, false},  // latin small letter i with stroke and retroflex hook
    {0x1DF1B, {'\x6f'}, 1, false},  // latin small letter o with retroflex hook
    {0x1DF1D, {'\x63'}, 1, false},  // latin small letter c with retroflex hook
    {0x1DF1E, {'\x73'}, 1, false},  // latin small letter s with curl
    {0x1E000, {}, 0, true},  // combining glagolitic letter azu
    {0x1E001, {}, 0, true},  // combining glagolitic letter buky
    {0x1E002, {}, 0, true},  // combining glagolitic letter vede
    {0x1E003, {}, 0, true},  // combining glagolitic letter glagoli
    {0x1E004, {}, 0, true},  // combining glagolitic letter dobro
    {0x1E005, {}, 0, true},  // combining glagolitic letter yestu
    {0x1E006, {}, 0, true},  // combining glagolitic letter zhivete
    {0x1E008, {}, 0, true},  // combining glagolitic letter zemlja
    {0x1E009, {}, 0, true},  // combining glagolitic letter izhe
    {0x1E00A, {}, 0, true},  // combining glagolitic letter initial izhe
    {0x1E00B, {}, 0, true},  // combining glagolitic letter i
    {0x1E00C, {}, 0, true},  // combining glagolitic letter djervi
    {0x1E00D, {}, 0, true},  // combining glagolitic letter kako
    {0x1E00E, {}, 0, true},  // combining glagolitic letter ljudije
    {0x1E00F, {}, 0, true},  // combining glagolitic letter myslite
    {0x1E010, {}, 0, true},  // combining glagolitic letter nashi
    {0x1E011, {}, 0, true},  // combining glagolitic letter onu
    {0x1E012, {}, 0, true},  // combining glagolitic letter pokoji
    {0x1E013, {}, 0, true},  // combining glagolitic letter ritsi
    {0x1E014, {}, 0, true},  // combining glagolitic letter slovo
    {0x1E015, {}, 0, true},  // combining glagolitic letter tvrido
    {0x1E016, {}, 0, true},  // combining glagolitic letter uku
    {0x1E017, {}, 0, true},  // combining glagolitic letter fritu
    {0x1E018, {}, 0, true},  // combining glagolitic letter heru
    {0x1E01B, {}, 0, true},  // combining glagolitic letter shta
    {0x1E01C, {}, 0, true},  // combining glagolitic letter tsi
    {0x1E01D, {}, 0, true},  // combining glagolitic letter chrivi
    {0x1E01E, {}, 0, true},  // combining glagolitic letter sha
    {0x1E01F, {}, 0, true},  // combining glagolitic letter yeru
    {0x1E020, {}, 0, true},  // combining glagolitic letter yeri
    {0x1E021, {}, 0, true},  // combining glagolitic letter yati
    {0x1E023, {}, 0, true},  // combining glagolitic letter yu
    {0x1E024, {}, 0, true},  // combining glagolitic letter small yus
    {0x1E026, {}, 0, true},  // combining glagolitic letter yo
    {0x1E027, {}, 0, true},  // combining glagolitic letter iotated small yus
    {0x1E028, {}, 0, true},  // combining glagolitic letter big yus
    {0x1E029, {}, 0, true},  // combining glagolitic letter iotated big yus
    {0x1E02A, {}, 0, true},  // combining glagolitic letter fita
    {0x1E130, {}, 0, true},  // nyiakeng puachue hmong tone-b
    {0x1E131, {}, 0, true},  // nyiakeng puachue hmong tone-m
    {0x1E132, {}, 0, true},  // nyiakeng puachue hmong tone-j
    {0x1E133, {}, 0, true},  // nyiakeng puachue hmong tone-v
    {0x1E134, {}, 0, true},  // nyiakeng puachue hmong tone-s
    {0x1E135, {}, 0, true},  // nyiakeng puachue hmong tone-g
    {0x1E136, {}, 0, true},  // nyiakeng puachue hmong tone-d
    {0x1E2AE, {}, 0, true},  // toto sign rising tone
    {0x1E2EC, {}, 0, true},  // wancho tone tup
    {0x1E2ED, {}, 0, true},  // wancho tone tupni
    {0x1E2EE, {}, 0, true},  // wancho tone koi
    {0x1E2EF, {}, 0, true},  // wancho tone koini
    {0x1E8D0, {}, 0, true},  // mende kikakui combining number teens
    {0x1E8D1, {}, 0, true},  // mende kikakui combining number tens
    {0x1E8D2, {}, 0, true},  // mende kikakui combining number hundreds
    {0x1E8D3, {}, 0, true},  // mende kikakui combining number thousands
    {0x1E8D4, {}, 0, true},  // mende kikakui combining number ten thousands
    {0x1E8D5, {}, 0, true},  // mende kikakui combining number hundred thousands
    {0x1E8D6, {}, 0, true},  // mende kikakui combining number millions
    {0x1E944, {}, 0, true},  // adlam alif lengthener
    {0x1E945, {}, 0, true},  // adlam vowel lengthener
    {0x1E946, {}, 0, true},  // adlam gemination mark
    {0x1E947, {}, 0, true},  // adlam hamza
    {0x1E948, {}, 0, true},  // adlam consonant modifier
    {0x1E949, {}, 0, true},  // adlam geminate consonant modifier
    {0x1E94A, {}, 0, true},  // adlam nukta
    {0x1F100, {'\x30', '\x2e'}, 2, false},  // digit zero full stop
    {0x1F101, {'\x30', '\x2c'}, 2, false},  // digit zero comma
    {0x1F102, {'\x31', '\x2c'}, 2, false},  // digit one comma
    {0x1F103, {'\x32', '\x2c'}, 2, false},  // digit two comma
    {0x1F104, {'\x33', '\x2c'}, 2, false},  // digit three comma
    {0x1F105, {'\x34', '\x2c'}, 2, false},  // digit four comma
    {0x1F106, {'\x35', '\x2c'}, 2, false},  // digit five comma
    {0x1F107, {'\x36', '\x2c'}, 2, false},  // digit six comma
    {0x1F108, {'\x37', '\x2c'}, 2, false},  // digit seven comma
    {0x1F109, {'\x38', '\x2c'}, 2, false},  // digit eight comma
    {0x1F10A, {'\x39', '\x2c'}, 2, false},  // digit nine comma
    {0x1F110, {'\x28', '\x41', '\x29'}, 3, false},  // parenthesized latin capital letter a
    {0x1F111, {'\x28', '\x42', '\x29'}, 3, false},  // parenthesized latin capital letter b
    {0x1F112, {'\x28', '\x43', '\x29'}, 3, false},  // parenthesized latin capital letter c
    {0x1F113, {'\x28', '\x44', '\x29'}, 3, false},  // parenthesized latin capital letter d
    {0x1F114, {'\x28', '\x45', '\x29'}, 3, false},  // parenthesized latin capital letter e
    {0x1F115, {'\x28', '\x46', '\x29'}, 3, false},  // parenthesized latin capital letter f
    {0x1F116, {'\x28', '\x47', '\x29'}, 3, false},  // parenthesized latin capital letter g
    {0x1F117, {'\x28', '\x48', '\x29'}, 3, false},  // parenthesized latin capital letter h
    {0x1F118, {'\x28', '\x49', '\x29'}, 3, false},  // parenthesized latin capital letter i
    {0x1F119, {'\x28', '\x4a', '\x29'}, 3, false},  // parenthesized latin capital letter j
    {0x1F11A, {'\x28', '\x4b', '\x29'}, 3, false},  // parenthesized latin capital letter k
    {0x1F11B, {'\x28', '\x4c', '\x29'}, 3, false},  // parenthesized latin capital letter l
    {0x1F11C, {'\x28', '\x4d', '\x29'}, 3, false},  // parenthesized latin capital letter m
    {0x1F11D, {'\x28', '\x4e', '\x29'}, 3, false},  // parenthesized latin capital letter n
    {0x1F11E, {'\x28', '\x4f', '\x29'}, 3, false},  // parenthesized latin capital letter o
    {0x1F11F, {'\x28', '\x50', '\x29'}, 3, false},  // parenthesized latin capital letter p
    {0x1F120, {'\x28', '\x51', '\x29'}, 3, false},  // parenthesized latin capital letter q
    {0x1F121, {'\x28', '\x52', '\x29'}, 3, false},  // parenthesized latin capital letter r
    {0x1F122, {'\x28', '\x53', '\x29'}, 3, false},  // parenthesized latin capital letter s
    {0x1F123, {'\x28', '\x54', '\x29'}, 3, false},  // parenthesized latin capital letter t
    {0x1F124, {'\x28', '\x55', '\x29'}, 3, false},  // parenthesized latin capital letter u
    {0x1F125, {'\x28', '\x56', '\x29'}, 3, false},  // parenthesized latin capital letter v
    {0x1F126, {'\x28', '\x57', '\x29'}, 3, false},  // parenthesized latin capital letter w
    {0x1F127, {'\x28', '\x58', '\x29'}, 3, false},  // parenthesized latin capital letter x
    {0x1F128, {'\x28', '\x59', '\x29'}, 3, false},  // parenthesized latin capital letter y
    {0x1F129, {'\x28', '\x5a', '\x29'}, 3, false},  // parenthesized latin capital letter z
    {0x1F16A, {'\x4d', '\x43'}, 2, false},  // raised mc sign
    {0x1F16B, {'\x4d', '\x44'}, 2, false},  // raised md sign
    {0x1F16C, {'\x4d', '\x52'}, 2, false},  // raised mr sign
    {0x1FBAF, {'\xc5'}, 1, false},  // box drawings light horizontal with vertical stroke
    {0x1FBF0, {'\x30'}, 1, false},  // segmented digit zero
    {0x1FBF1, {'\x31'}, 1, false},  // segmented digit one
    {0x1FBF2, {'\x32'}, 1, false},  // segmented digit two
    {0x1FBF3, {'\x33'}, 1, false},  // segmented digit three
    {0x1FBF4, {'\x34'}, 1, false},  // segmented digit four
    {0x1FBF5, {'\x35'}, 1, false},  // segmented digit five
    {0x1FBF6, {'\x36'}, 1, false},  // segmented digit six
    {0x1FBF7, {'\x37'}, 1, false},  // segmented digit seven
    {0x1FBF8, {'\x38'}, 1, false},  // segmented digit eight
    {0x1FBF9, {'\x39'}, 1, false},  // segmented digit nine
    {0xE0001, {}, 0, false},  // language tag
    {0xE0020, {}, 0, false},  // tag space
    {0xE0021, {}, 0, false},  // tag exclamation mark
    {0xE0022, {}, 0, false},  // tag quotation mark
    {0xE0023, {}, 0, false},  // tag number sign
    {0xE0024, {}, 0, false},  // tag dollar sign
    {0xE0025, {}, 0, false},  // tag percent sign
    {0xE0026, {}, 0, false},  // tag ampersand
    {0xE0027, {}, 0, false},  // tag apostrophe
    {0xE0028, {}, 0, false},  // tag left parenthesis
    {0xE0029, {}, 0, false},  // tag right parenthesis
    {0xE002A, {}, 0, false},  // tag asterisk
    {0xE002B, {}, 0, false},  // tag plus sign
    {0xE002C, {}, 0, false},  // tag comma
    {0xE002D, {}, 0, false},  // tag hyphen-minus
    {0xE002E, {}, 0, false},  // tag full stop
    {0xE002F, {}, 0, false},  // tag solidus
    {0xE0030, {}, 0, false},  // tag digit zero
    {0xE0031, {}, 0, false},  // tag digit one
    {0xE0032, {}, 0, false},  // tag digit two
    {0xE0033, {}, 0, false},  // tag digit three
    {0xE0034, {}, 0, false},  // tag digit four
    {0xE0035, {}, 0, false},  // tag digit five
    {0xE0036, {}, 0, false},  // tag digit six
    {0xE0037, {}, 0, false},  // tag digit seven
    {0xE0038, {}, 0, false},  // tag digit eight
    {0xE0039, {}, 0, false},  // tag digit nine
    {0xE003A, {}, 0, false},  // tag colon
    {0xE003B, {}, 0, false},  // tag semicolon
    {0xE003C, {}, 0, false},  // tag less-than sign
    {0xE003D, {}, 0, false},  // tag equals sign
    {0xE003E, {}, 0, false},  // tag greater-than sign
    {0xE003F, {}, 0, false},  // tag question mark
    {0xE0040, {}, 0, false},  // tag commercial at
    {0xE0041, {}, 0, false},  // tag latin capital letter a
    {0xE0042, {}, 0, false},  // tag latin capital letter b
    {0xE0043, {}, 0, false},  // tag latin capital letter c
    {0xE0044, {}, 0, false},  // tag latin capital letter d
    {0xE0045, {}, 0, false},  // tag latin capital letter e
    {0xE0046, {}, 0, false},  // tag latin capital letter f
    {0xE0047, {}, 0, false},  // tag latin capital letter g
    {0xE0048, {}, 0, false},  // tag latin capital letter h
    {0xE0049, {}, 0, false},  // tag latin capital letter i
    {0xE004A, {}, 0, false},  // tag latin capital letter j
    {0xE004B, {}, 0, false},  // tag latin capital letter k
    {0xE004C, {}, 0, false},  // tag latin capital letter l
    {0xE004D, {}, 0, false},  // tag latin capital letter m
    {0xE004E, {}, 0, false},  // tag latin capital letter n
    {0xE004F, {}, 0, false},  // tag latin capital letter o
    {0xE0050, {}, 0, false},  // tag latin capital letter p
    {0xE0051, {}, 0, false},  // tag latin capital letter q
    {0xE0052, {}, 0, false},  // tag latin capital letter r
    {0xE0053, {}, 0, false},  // tag latin capital letter s
    {0xE0054, {}, 0, false},  // tag latin capital letter t
    {0xE0055, {}, 0, false},  // tag latin capital letter u
    {0xE0056, {}, 0, false},  // tag latin capital letter v
    {0xE0057, {}, 0, false},  // tag latin capital letter w
    {0xE0058, {}, 0, false},  // tag latin capital letter x
    {0xE0059, {}, 0, false},  // tag latin capital letter y
    {0xE005A, {}, 0, false},  // tag latin capital letter z
    {0xE005B, {}, 0, false},  // tag left square bracket
    {0xE005C, {}, 0, false},  // tag reverse solidus
    {0xE005D, {}, 0, false},  // tag right square bracket
    {0xE005E, {}, 0, false},  // tag circumflex accent
    {0xE005F, {}, 0, false},  // tag low line
    {0xE0060, {}, 0, false},  // tag grave accent
    {0xE0061, {}, 0, false},  // tag latin small letter a
    {0xE0062, {}, 0, false},  // tag latin small letter b
    {0xE0063, {}, 0, false},  // tag latin small letter c
    {0xE0064, {}, 0, false},  // tag latin small letter d
    {0xE0065, {}, 0, false},  // tag latin small letter e
    {0xE0066, {}, 0, false},  // tag latin small letter f
    {0xE0067, {}, 0, false},  // tag latin small letter g
    {0xE0068, {}, 0, false},  // tag latin small letter h
    {0xE0069, {}, 0, false},  // tag latin small letter i
    {0xE006A, {}, 0, false},  // tag latin small letter j
    {0xE006B, {}, 0, false},  // tag latin small letter k
    {0xE006C, {}, 0, false},  // tag latin small letter l
    {0xE006D, {}, 0, false},  // tag latin small letter m
    {0xE006E, {}, 0, false},  // tag latin small letter n
    {0xE006F, {}, 0, false},  // tag latin small letter o
    {0xE0070, {}, 0, false},  // tag latin small letter p
    {0xE0071, {}, 0, false},  // tag latin small letter q
    {0xE0072, {}, 0, false},  // tag latin small letter r
    {0xE0073, {}, 0, false},  // tag latin small letter s
    {0xE0074, {}, 0, false},  // tag latin small letter t
    {0xE0075, {}, 0, false},  // tag latin small letter u
    {0xE0076, {}, 0, false},  // tag latin small letter v
    {0xE0077, {}, 0, false},  // tag latin small letter w
    {0xE0078, {}, 0, false},  // tag latin small letter x
    {0xE0079, {}, 0, false},  // tag latin small letter y
    {0xE007A, {}, 0, false},  // tag latin small letter z
    {0xE007B, {}, 0, false},  // tag left curly bracket
    {0xE007C, {}, 0, false},  // tag vertical line
    {0xE007D, {}, 0, false},  // tag right curly bracket
    {0xE007E, {}, 0, false},  // tag tilde
    {0xE007F, {}, 0, false},  // cancel tag
    {0xE0100, {}, 0, true},  // variation selector-17
    {0xE0101, {}, 0, true},  // variation selector-18
    {0xE0102, {}, 0, true},  // variation selector-19
    {0xE0103, {}, 0, true},  // variation selector-20
    {0xE0104, {}, 0, true},  // variation selector-21
    {0xE0105, {}, 0, true},  // variation selector-22
    {0xE0106, {}, 0, true},  // variation selector-23
    {0xE0107, {}, 0, true},  // variation selector-24
    {0xE0108, {}, 0, true},  // variation selector-25
    {0xE0109, {}, 0, true},  // variation selector-26
    {0xE010A, {}, 0, true},  // variation selector-27
    {0xE010B, {}, 0, true},  // variation selector-28
    {0xE010C, {}, 0, true},  // variation selector-29
    {0xE010D, {}, 0, true},  // variation selector-30
    {0xE010E, {}, 0, true},  // variation selector-31
    {0xE010F, {}, 0, true},  // variation selector-32
    {0xE0110, {}, 0, true},  // variation selector-33
    {0xE0111, {}, 0, true},  // variation selector-34
    {0xE0112, {}, 0, true},  // variation selector-35
    {0xE0113, {}, 0, true},  // variation selector-36
    {0xE0114, {}, 0, true},  // variation selector-37
    {0xE0115, {}, 0, true},  // variation selector-38
    {0xE0116, {}, 0, true},  // variation selector-39
    {0xE0117, {}, 0, true},  // variation selector-40
    {0xE0118, {}, 0, true},  // variation selector-41
    {0xE0119, {}, 0, true},  // variation selector-42
    {0xE011A, {}, 0, true},  // variation selector-43
    {0xE011B, {}, 0, true},  // variation selector-44
    {0xE011C, {}, 0, true},  // variation selector-45
    {0xE011D, {}, 0, true},  // variation selector-46
    {0xE011E, {}, 0, true},  // variation selector-47
    {0xE011F, {}, 0, true},  // variation selector-48
    {0xE0120, {}, 0, true},  // variation selector-49
    {0xE0121, {}, 0, true},  // variation selector-50
    {0xE0122, {}, 0, true},  // variation selector-51
    {0xE0123, {}, 0, true},  // variation selector-52
    {0xE0124, {}, 0, true},  // variation selector-53
    {0xE0125, {}, 0, true},  // variation selector-54
    {0xE0126, {}, 0, true},  // variation selector-55
    {0xE0127, {}, 0, true},  // variation selector-56
    {0xE0128, {}, 0, true},  // variation selector-57
    {0xE0129, {}, 0, true},  // variation selector-58
    {0xE012A, {}, 0, true},  // variation selector-59
    {0xE012B, {}, 0, true},  // variation selector-60
    {0xE012C, {}, 0, true},  // variation selector-61
    {0xE012D, {}, 0, true},  // variation selector-62
    {0xE012E, {}, 0, true},  // variation selector-63
    {0xE012F, {}, 0, true},  // variation selector-64
    {0xE0130, {}, 0, true},  // variation selector-65
    {0xE0131, {}, 0, true},  // variation selector-66
    {0xE0132, {}, 0, true},  // variation selector-67
    {0xE0133, {}, 0, true},  // variation selector-68
    {0xE0134, {}, 0, true},  // variation selector-69
    {0xE0135, {}, 0, true},  // variation selector-70
    {0xE0136, {}, 0, true},  // variation selector-71
    {0xE0137, {}, 0, true},  // variation selector-72
    {0xE0138, {}, 0, true},  // variation selector-73
    {0xE0139, {}, 0, true},  // variation selector-74
    {0xE013A, {}, 0, true},  // variation selector-75
    {0xE013B, {}, 0, true},  // variation selector-76
    {0xE013C, {}, 0, true},  // variation selector-77
    {0xE013D, {}, 0, true},  // variation selector-78
    {0xE013E, {}, 0, true},  // variation selector-79
    {0xE013F, {}, 0, true},  // variation selector-80
    {0xE0140, {}, 0, true},  // variation selector-81
    {0xE0141, {}, 0, true},  // variation selector-82
    {0xE0142, {}, 0, true},  // variation selector-83
    {0xE0143, {}, 0, true},  // variation selector-84
    {0xE0144, {}, 0, true},  // variation selector-85
    {0xE0145, {}, 0, true},  // variation selector-86
    {0xE0146, {}, 0, true},  // variation selector-87
    {0xE0147, {}, 0, true},  // variation selector-88
    {0xE0148, {}, 0, true},  // variation selector-89
    {0xE0149, {}, 0, true},  // variation selector-90
    {0xE014A, {}, 0, true},  // variation selector-91
    {0xE014B, {}, 0, true},  // variation selector-92
    {0xE014C, {}, 0, true},  // variation selector-93
    {0xE014D, {}, 0, true},  // variation selector-94
    {0xE014E, {}, 0, true},  // variation selector-95
    {0xE014F, {}, 0, true},  // variation selector-96
    {0xE0150, {}, 0, true},  // variation selector-97
    {0xE0151, {}, 0, true},  // variation selector-98
    {0xE0152, {}, 0, true},  // variation selector-99
    {0xE0153, {}, 0, true},  // variation selector-100
    {0xE0154, {}, 0, true},  // variation selector-101
    {0xE0155, {}, 0, true},  // variation selector-102
    {0xE0156, {}, 0, true},  // variation selector-103
    {0xE0157, {}, 0, true},  // variation selector-104
    {0xE0158, {}, 0, true},  // variation selector-105
    {0xE0159, {}, 0, true},  // variation selector-106
    {0xE015A, {}, 0, true},  // variation selector-107
    {0xE015B, {}, 0, true},  // variation selector-108
    {0xE015C, {}, 0, true},  // variation selector-109
    {0xE015D, {}, 0, true},  // variation selector-110
    {0xE015E, {}, 0, true},  // variation selector-111
    {0xE015F, {}, 0, true},  // variation selector-112
    {0xE0160, {}, 0, true},  // variation selector-113
    {0xE0161, {}, 0, true},  // variation selector-114
    {0xE0162, {}, 0, true},  // variation selector-115
    {0xE0163, {}, 0, true},  // variation selector-116
    {0xE0164, {}, 0, true},  // variation selector-117
    {0xE0165, {}, 0, true},  // variation selector-118
    {0xE0166, {}, 0, true},  // variation selector-119
    {0xE0167, {}, 0, true},  // variation selector-120
    {0xE0168, {}, 0, true},  // variation selector-121
    {0xE0169, {}, 0, true},  // variation selector-122
    {0xE016A, {}, 0, true},  // variation selector-123
    {0xE016B, {}, 0, true},  // variation selector-124
    {0xE016C, {}, 0, true},  // variation selector-125
    {0xE016D, {}, 0, true},  // variation selector-126
    {0xE016E, {}, 0, true},  // variation selector-127
    {0xE016F, {}, 0, true},  // variation selector-128
    {0xE0170, {}, 0, true},  // variation selector-129
    {0xE0171, {}, 0, true},  // variation selector-130
    {0xE0172, {}, 0, true},  // variation selector-131
    {0xE0173, {}, 0, true},  // variation selector-132
    {0xE0174, {}, 0, true},  // variation selector-133
    {0xE0175, {}, 0, true},  // variation selector-134
    {0xE0176, {}, 0, true},  // variation selector-135
    {0xE0177, {}, 0, true},  // variation selector-136
    {0xE0178, {}, 0, true},  // variation selector-137
    {0xE0179, {}, 0, true},  // variation selector-138
    {0xE017A, {}, 0, true},  // variation selector-139
    {0xE017B, {}, 0, true},  // variation selector-140
    {0xE017C, {}, 0, true},  // variation selector-141
    {0xE017D, {}, 0, true},  // variation selector-142
    {0xE017E, {}, 0, true},  // variation selector-143
    {0xE017F, {}, 0, true},  // variation selector-144
    {0xE0180, {}, 0, true},  // variation selector-145
    {0xE0181, {}, 0, true},  // variation selector-146
    {0xE0182, {}, 0, true},  // variation selector-147
    {0xE0183, {}, 0, true},  // variation selector-148
    {0xE0184, {}, 0, true},  // variation selector-149
    {0xE0185, {}, 0, true},  // variation selector-150
    {0xE0186, {}, 0, true},  // variation selector-151
    {0xE0187, {}, 0, true},  // variation selector-152
    {0xE0188, {}, 0, true},  // variation selector-153
    {0xE0189, {}, 0, true},  // variation selector-154
    {0xE018A, {}, 0, true},  // variation selector-155
    {0xE018B, {}, 0, true},  // variation selector-156
    {0xE018C, {}, 0, true},  // variation selector-157
    {0xE018D, {}, 0, true},  // variation selector-158
    {0xE018E, {}, 0, true},  // variation selector-159
    {0xE018F, {}, 0, true},  // variation selector-160
    {0xE0190, {}, 0, true},  // variation selector-161
    {0xE0191, {}, 0, true},  // variation selector-162
    {0xE0192, {}, 0, true},  // variation selector-163
    {0xE0193, {}, 0, true},  // variation selector-164
    {0xE0194, {}, 0, true},  // variation selector-165
    {0xE0195, {}, 0, true},  // variation selector-166
    {0xE0196, {}, 0, true},  // variation selector-167
    {0xE0197, {}, 0, true},  // variation selector-168
    {0xE0198, {}, 0, true},  // variation selector-169
    {0xE0199, {}, 0, true},  // variation selector-170
    {0xE019A, {}, 0, true},  // variation selector-171
    {0xE019B, {}, 0, true},  // variation selector-172
    {0xE019C, {}, 0, true},  // variation selector-173
    {0xE019D, {}, 0, true},  // variation selector-174
    {0xE019E, {}, 0, true},  // variation selector-175
    {0xE019F, {}, 0, true},  // variation selector-176
    {0xE01A0, {}, 0, true},  // variation selector-177
    {0xE01A1, {}, 0, true},  // variation selector-178
    {0xE01A2, {}, 0, true},  // variation selector-179
    {0xE01A3, {}, 0, true},  // variation selector-180
    {0xE01A4, {}, 0, true},  // variation selector-181
    {0xE01A5, {}, 0, true},  // variation selector-182
    {0xE01A6, {}, 0, true},  // variation selector-183
    {0xE01A7, {}, 0, true},  // variation selector-184
    {0xE01A8, {}, 0, true},  // variation selector-185
    {0xE01A9, {}, 0, true},  // variation selector-186
    {0xE01AA, {}, 0, true},  // variation selector-187
    {0xE01AB, {}, 0, true},  // variation selector-188
    {0xE01AC, {}, 0, true},  // variation selector-189
    {0xE01AD, {}, 0, true},  // variation selector-190
    {0xE01AE, {}, 0, true},  // variation selector-191
    {0xE01AF, {}, 0, true},  // variation selector-192
    {0xE01B0, {}, 0, true},  // variation selector-193
    {0xE01B1, {}, 0, true},  // variation selector-194
    {0xE01B2, {}, 0, true},  // variation selector-195
    {0xE01B3, {}, 0, true},  // variation selector-196
    {0xE01B4, {}, 0, true},  // variation selector-197
    {0xE01B5, {}, 0, true},  // variation selector-198
    {0xE01B6, {}, 0, true},  // variation selector-199
    {0xE01B7, {}, 0, true},  // variation selector-200
    {0xE01B8, {}, 0, true},  // variation selector-201
    {0xE01B9, {}, 0, true},  // variation selector-202
    {0xE01BA, {}, 0, true},  // variation selector-203
    {0xE01BB, {}, 0, true},  // variation selector-204
    {0xE01BC, {}, 0, true},  // variation selector-205
    {0xE01BD, {}, 0, true},  // variation selector-206
    {0xE01BE, {}, 0, true},  // variation selector-207
    {0xE01BF, {}, 0, true},  // variation selector-208
    {0xE01C0, {}, 0, true},  // variation selector-209
    {0xE01C1, {}, 0, true},  // variation selector-210
    {0xE01C2, {}, 0, true},  // variation selector-211
    {0xE01C3, {}, 0, true},  // variation selector-212
    {0xE01C4, {}, 0, true},  // variation selector-213
    {0xE01C5, {}, 0, true},  // variation selector-214
    {0xE01C6, {}, 0, true},  // variation selector-215
    {0xE01C7, {}, 0, true},  // variation selector-216
    {0xE01C8, {}, 0, true},  // variation selector-217
    {0xE01C9, {}, 0, true},  // variation selector-218
    {0xE01CA, {}, 0, true},  // variation selector-219
    {0xE01CB, {}, 0, true},  // variation selector-220
    {0xE01CC, {}, 0, true},  // variation selector-221
    {0xE01CD, {}, 0, true},  // variation selector-222
    {0xE01CE, {}, 0, true},  // variation selector-223
    {0xE01CF, {}, 0, true},  // variation selector-224
    {0xE01D0, {}, 0, true},  // variation selector-225
    {0xE01D1, {}, 0, true},  // variation selector-226
    {0xE01D2, {}, 0, true},  // variation selector-227
    {0xE01D3, {}, 0, true},  // variation selector-228
    {0xE01D4, {}, 0, true},  // variation selector-229
    {0xE01D5, {}, 0, true},  // variation selector-230
    {0xE01D6, {}, 0, true},  // variation selector-231
    {0xE01D7, {}, 0, true},  // variation selector-232
    {0xE01D8, {}, 0, true},  // variation selector-233
    {0xE01D9, {}, 0, true},  // variation selector-234
    {0xE01DA, {}, 0, true},  // variation selector-235
    {0xE01DB, {}, 0, true},  // variation selector-236
    {0xE01DC, {}, 0, true},  // variation selector-237
    {0xE01DD, {}, 0, true},  // variation selector-238
    {0xE01DE, {}, 0, true},  // variation selector-239
    {0xE01DF, {}, 0, true},  // variation selector-240
    {0xE01E0, {}, 0, true},  // variation selector-241
    {0xE01E1, {}, 0, true},  // variation selector-242
    {0xE01E2, {}, 0, true},  // variation selector-243
    {0xE01E3, {}, 0, true},  // variation selector-244
    {0xE01E4, {}, 0, true},  // variation selector-245
    {0xE01E5, {}, 0, true},  // variation selector-246
    {0xE01E6, {}, 0, true},  // variation selector-247
    {0xE01E7, {}, 0, true},  // variation selector-248
    {0xE01E8, {}, 0, true},  // variation selector-249
    {0xE01E9, {}, 0, true},  // variation selector-250
    {0xE01EA, {}, 0, true},  // variation selector-251
    {0xE01EB, {}, 0, true},  // variation selector-252
    {0xE01EC, {}, 0, true},  // variation selector-253
    {0xE01ED, {}, 0, true},  // variation selector-254
    {0xE01EE, {}, 0, true},  // variation selector-255
    {0xE01EF, {}, 0, true},  // variation selector-256
}};
// clang-format on

// A letter and a combining mark after it that compose into a character with a
// better form than the letter's own, in ascending order of letter and mark.
struct Cp437Composition {
  char32_t base;
  char32_t mark;
  char32_t composed;
};

// clang-format off
inline constexpr std::array<Cp437Composition, 52> cp437Compositions = {{
    {0x0041, 0x0308, 0x00C4},  // latin capital letter a with diaeresis
    {0x0041, 0x030A, 0x00C5},  // latin capital letter a with ring above
    {0x0043, 0x0327, 0x00C7},  // latin capital letter c with cedilla
    {0x0045, 0x0301, 0x00C9},  // latin capital letter e with acute
    {0x004E, 0x0303, 0x00D1},  // latin capital letter n with tilde
    {0x004F, 0x0308, 0x00D6},  // latin capital letter o with diaeresis
    {0x0055, 0x0308, 0x00DC},  // latin capital letter u with diaeresis
    {0x0061, 0x0300, 0x00E0},  // latin small letter a with grave
    {0x0061, 0x0301, 0x00E1},  // latin small letter a with acute
    {0x0061, 0x0302, 0x00E2},  // latin small letter a with circumflex
    {0x0061, 0x0308, 0x00E4},  // latin small letter a with diaeresis
    {0x0061, 0x030A, 0x00E5},  // latin small letter a with ring above
    {0x0063, 0x0327, 0x00E7},  // latin small letter c with cedilla
    {0x0065, 0x0300, 0x00E8},  // latin small letter e with grave
    {0x0065, 0x0301, 0x00E9},  // latin small letter e with acute
    {0x0065, 0x0302, 0x00EA},  // latin small letter e with circumflex
    {0x0065, 0x0308, 0x00EB},  // latin small letter e with diaeresis
    {0x0069, 0x0300, 0x00EC},  // latin small letter i with grave
    {0x0069, 0x0301, 0x00ED},  // latin small letter i with acute
    {0x0069, 0x0302, 0x00EE},  // latin small letter i with circumflex
    {0x0069, 0x0308, 0x00EF},  // latin small letter i with diaeresis
    {0x006E, 0x0303, 0x00F1},  // latin small letter n with tilde
    {0x006F, 0x0300, 0x00F2},  // latin small letter o with grave
    {0x006F, 0x0301, 0x00F3},  // latin small letter o with acute
    {0x006F, 0x0302, 0x00F4},  // latin small letter o with circumflex
    {0x006F, 0x0308, 0x00F6},  // latin small letter o with diaeresis
    {0x0075, 0x0300, 0x00F9},  // latin small letter u with grave
    {0x0075, 0x0301, 0x00FA},  // latin small letter u with acute
    {0x0075, 0x0302, 0x00FB},  // latin small letter u with circumflex
    {0x0075, 0x0308, 0x00FC},  // latin small letter u with diaeresis
    {0x0079, 0x0308, 0x00FF},  // latin small letter y with diaeresis
    {0x00CA, 0x0301, 0x1EBE},  // latin capital letter e with circumflex and acute
    {0x00D5, 0x0308, 0x1E4E},  // latin capital letter o with tilde and diaeresis
    {0x00F5, 0x0301, 0x1E4D},  // latin small letter o with tilde and acute
    {0x00F5, 0x0308, 0x1E4F},  // latin small letter o with tilde and diaeresis
    {0x0103, 0x0300, 0x1EB1},  // latin small letter a with breve and grave
    {0x0103, 0x0301, 0x1EAF},  // latin small letter a with breve and acute
    {0x0112, 0x0301, 0x1E16},  // latin capital letter e with macron and acute
    {0x0113, 0x0300, 0x1E15},  // latin small letter e with macron and grave
    {0x0113, 0x0301, 0x1E17},  // latin small letter e with macron and acute
    {0x014D, 0x0300, 0x1E51},  // latin small letter o with macron and grave
    {0x014D, 0x0301, 0x1E53},  // latin small letter o with macron and acute
    {0x0169, 0x0301, 0x1E79},  // latin small letter u with tilde and acute
    {0x016A, 0x0308, 0x1E7A},  // latin capital letter u with macron and diaeresis
    {0x016B, 0x0308, 0x1E7B},  // latin small letter u with macron and diaeresis
    {0x01A1, 0x0300, 0x1EDD},  // latin small letter o with horn and grave
    {0x01A1, 0x0301, 0x1EDB},  // latin small letter o with horn and acute
    {0x01B0, 0x0300, 0x1EEB},  // latin small letter u with horn and grave
    {0x01B0, 0x0301, 0x1EE9},  // latin small letter u with horn and acute
    {0x1EA1, 0x0302, 0x1EAD},  // latin small letter a with circumflex and dot below
    {0x1EB9, 0x0302, 0x1EC7},  // latin small letter e with circumflex and dot below
    {0x1ECD, 0x0302, 0x1ED9},  // latin small letter o with circumflex and dot below
}};
// clang-format on

}  // namespace tintwell
