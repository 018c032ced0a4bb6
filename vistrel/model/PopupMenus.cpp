/*
 * Holds the popup menus as one table, built on first use, and finds a menu in it by id or by node
 * kind. ForKind only translates a kind into a menu id and leaves the search to ById, which scans
 * the list that All returns. The ids therefore tie the table to the switch: a menu that is
 * renumbered in one place must be renumbered in the other, or its kind ends up with no menu or the
 * wrong one.
 */
#include "PopupMenus.h"

#include "MenuCommand.h"
#include "NodeKind.h"

namespace {

// Entries with the same text can carry different commands: "query" is kDomainQuery in menu 133,
// kManagerQuery in 134 and kDeviceQuery in the device menus. The command, not the text, is what a
// handler is registered for, so an entry copied to another menu brings its handler along.
std::vector<PopupMenu> makeMenus() {
  using namespace MenuCommand;
  // Shared by the three device menus, so a command added here shows up in all of them and one
  // handler serves them all.
  const std::vector<PopupMenuItem> device = {{kAllocateCapacity, "allocateCapacity"},
                                             {kDeallocateCapacity, "deallocateCapacity"},
                                             {kDeviceStart, "start"},
                                             {kDeviceStop, "stop"},
                                             {kDeviceInitialize, "initialize"},
                                             {kDeviceReleaseObject, "releaseObject"},
                                             {kDeviceGetPort, "getPort"},
                                             {kDeviceRunTest, "runTest"},
                                             {kDeviceQuery, "query"},
                                             {kDeviceConfigure, "configure"},
                                             {kAdminState, "adminState"}};
  // The menus grow the way the interfaces inherit: a loadable device is a device, so its own two
  // commands come first and the eleven device commands follow, thirteen in all.
  std::vector<PopupMenuItem> loadable = {{kLoad, "load"}, {kUnload, "unload"}};
  loadable.insert(loadable.end(), device.begin(), device.end());
  // Built from the finished loadable list, so this must come after the insert above. The result
  // has fifteen entries: execute, terminate, load, unload, then the device commands.
  std::vector<PopupMenuItem> executable = {{kExecute, "execute"}, {kTerminate, "terminate"}};
  executable.insert(executable.end(), loadable.begin(), loadable.end());
  // The rows follow the loading order, not the ids (141 stands before 137), so a position in the
  // list cannot be computed from an id.
  return {
      {131,
       "Context_Popup",
       {{kBindContext, "Bind Context"},
        {kBindNewContext, "Bind New Context"},
        {kBindObject, "Bind Object"},
        {kContextUnbind, "Unbind"},
        {kDestroy, "Destroy"},
        {kContextViewReference, "View Reference"},
        {kRefresh, "Refresh"}}},
      {132, "Object_Popup", {{kObjectUnbind, "Unbind"}, {kObjectViewReference, "View Reference"}}},
      {133,
       "Object_DomainManager",
       {{kDomainRegisterDevice, "registerDevice"},
        {kDomainUnregisterDevice, "unregisterDevice"},
        {kRegisterDeviceManager, "registerDeviceManager"},
        {kUnregisterDeviceManager, "unregisterDeviceManager"},
        {kInstallApplication, "installApplication"},
        {kUninstallApplication, "uninstallApplication"},
        {kDomainRegisterService, "registerService"},
        {kDomainUnregisterService, "unregisterService"},
        {kRegisterWithEventChannel, "registerWithEventChannel"},
        {kUnregisterFromEventChannel, "unregisterFromEventChannel"},
        {kDomainQuery, "query"},
        {kDomainConfigure, "configure"}}},
      {134,
       "Object_DeviceManager",
       {{kManagerRegisterDevice, "registerDevice"},
        {kManagerUnregisterDevice, "unregisterDevice"},
        {kManagerShutdown, "shutdown"},
        {kManagerRegisterService, "registerService"},
        {kManagerUnregisterService, "unregisterService"},
        {kGetComponentImplementationId, "getComponentImplementationId"},
        {kManagerQuery, "query"},
        {kManagerConfigure, "configure"},
        {kManagerGetPort, "getPort"}}},
      {141, "Object_ApplicationFactory", {{kCreateApplication, "create"}}},
      {137, "Object_Device", device},
      {139, "Object_LoadableDevice", loadable},
      {140, "Object_ExecuatableDevice", executable},
      {143, "Object_AggregateDevice", {{kAddDevice, "addDevice"}, {kRemoveDevice, "removeDevice"}}},
      {138,
       "Object_Resource",
       {{kResourceStart, "start"},
        {kResourceStop, "stop"},
        {kResourceInitialize, "initialize"},
        {kResourceReleaseObject, "releaseObject"},
        {kResourceGetPort, "getPort"},
        {kResourceRunTest, "runTest"},
        {kResourceQuery, "query"},
        {kResourceConfigure, "configure"}}},
      {144,
       "Object_ResourceFactory",
       {{kCreateResource, "createResource"},
        {kReleaseResource, "releaseResource"},
        {kShutdownFactory, "shutdown"}}},
      {135,
       "Object_FileManager",
       {{kGetMounts, "getMounts"},
        {kMount, "mount"},
        {kUnmount, "unmount"},
        {kManagerRemove, "remove"},
        {kManagerCopy, "copy"},
        {kManagerExist, "exist"},
        {kManagerList, "list"},
        {kManagerCreate, "create"},
        {kManagerOpen, "open"},
        {kManagerMkdir, "mkdir"},
        {kManagerRmdir, "rmdir"},
        {kManagerFileQuery, "query"}}},
      {136,
       "Object_FileSystem",
       {{kRemoveFile, "remove"},
        {kSystemCopy, "copy"},
        {kSystemExist, "exist"},
        {kSystemList, "list"},
        {kSystemCreate, "create"},
        {kSystemOpen, "open"},
        {kSystemMkdir, "mkdir"},
        {kSystemRmdir, "rmdir"},
        {kSystemQuery, "query"}}},
      {142,
       "Object_LogService",
       {{kClearLog, "clearLog"},
        {kSetMaxSize, "setMaxSize"},
        {kSetLogFullAction, "setLogFullAction"},
        {kSetAdministrativeState, "setAdministrativeState"},
        {kLogDestroy, "destroy"}}},
  };
}

}  // namespace

const std::vector<PopupMenu>& PopupMenus::All() {
  // Built once and never changed afterwards, so the pointers that ById and ForKind hand out stay
  // valid until the program's static objects are destroyed. Callers must not delete them.
  static const std::vector<PopupMenu> menus = makeMenus();
  return menus;
}

const PopupMenu* PopupMenus::ById(int id) {
  // A linear search is enough for fourteen rows. Ids are unique in the table; with a duplicate,
  // the earlier row would win.
  for (const auto& menu : All())
    if (menu.id == id) return &menu;
  return nullptr;
}

// Several kinds may share a menu, but a kind has at most one. Menu 132 belongs to no kind here, so
// it is found only through ById or All.
const PopupMenu* PopupMenus::ForKind(int kind) {
  using namespace NodeKind;
  switch (kind) {
    // Naming contexts offer the context commands (bind, unbind, destroy), which no kind reached
    // otherwise.
    case kNamingContext:
      return ById(131);
    case kDomainManager:
      return ById(133);
    case kDeviceManager:
      return ById(134);
    case kExecutableDevice:
      return ById(140);
    case kLoadableDevice:
      return ById(139);
    case kDevice:
      return ById(137);
    case kAggregateDevice:
      return ById(143);
    // An application is itself a CF::Resource, so start, stop, query and the other resource
    // commands apply to it unchanged.
    case kApplication:
    case kResource:
      return ById(138);
    case kApplicationFactory:
      return ById(141);
    case kResourceFactory:
      return ById(144);
    case kFileManager:
      return ById(135);
    case kFileSystem:
      return ById(136);
    case kLogService:
      return ById(142);
    // Text lines, files, directories, ports, the event service and the sequence kinds end here, so
    // a caller has to test for nullptr before it uses the menu.
    default:
      return nullptr;
  }
}
