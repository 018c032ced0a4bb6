// The test library's plug-in: its tests register themselves from static objects in their own
// source files, which the build links in whole. Nothing else is exported.
