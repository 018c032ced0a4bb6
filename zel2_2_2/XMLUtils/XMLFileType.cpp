/*
 * Ties each document kind to its DTD, root element, file extension and display names in one
 * constant table. Callers look a row up by type or walk all the rows to match a root element.
 */
#include "XMLUtils/XMLFileType.h"

namespace {
// Rows must stay in the order of the XMLFileType values, because `xmlFileTypeRow` uses the type as
// the index: SAD_FILE is 4 and must be the fifth row.
const XMLFileTypeRow kRows[] = {
    {SPD_FILE, "SPD", ".spd.xml", "softpkg.2.2.2.dtd", "softpkg", "a SPD"},
    {DPD_FILE, "DPD", ".dpd.xml", "devicepkg.2.2.2.dtd", "devicepkg", "a DPD"},
    {PRF_FILE, "PRF", ".prf.xml", "properties.2.2.2.dtd", "properties", "a PRF"},
    {SCD_FILE, "SCD", ".scd.xml", "softwarecomponent.2.2.2.dtd", "softwarecomponent", "a SCD"},
    {SAD_FILE, "SAD", ".sad.xml", "softwareassembly.2.2.2.dtd", "softwareassembly", "a SAD"},
    {DCD_FILE, "DCD", ".dcd.xml", "deviceconfiguration.2.2.2.dtd", "deviceconfiguration", "a DCD"},
    {DMD_FILE, "DMD", ".dmd.xml", "domainmanagerconfiguration.2.2.2.dtd",
     "domainmanagerconfiguration", "a DMD"},
    {PROFILE_ELEMENT, nullptr, nullptr, "profile.2.2.2.dtd", "profile", "a profile element"},
};
}  // namespace

const XMLFileTypeRow* xmlFileTypeRow(int type) {
  if (type < SPD_FILE || type > PROFILE_ELEMENT) return nullptr;
  return &kRows[type];
}

const XMLFileTypeRow* xmlFileTypeRows(int& count) {
  count = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
  return kRows;
}
