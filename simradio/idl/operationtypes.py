# An omniidl back-end: writes the C++ table of the operations' types of every interface the IDL
# declares (common/OperationTypes.h), which the radio's answer changes read and change answers by.
#
#   omniidl -p simradio/idl -boperationtypes -Wbout=FILE -Wbsystem=OMNIORB_IDL_DIR \
#           -I... ServedInterfaces.idl
#
# For each interface (its own operations and attributes and those it inherits): the operation's
# name on the wire, whether it is oneway, the TypeCodes of its return value and of its out and
# inout parameters in order, and the user exceptions it may raise; for each user exception, its
# TypeCode and a function that rebuilds the typed exception from its marshalled members and
# throws it. The stubs' own TypeCodes (-Wba) are named, never built here: the table holds nothing
# the stubs do not.

import os

from omniidl import idlast, idltype, idlvisitor

# omniORB's C++ mapping prefixes IDL names that are C++ keywords with "_cxx_".
CXX_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t
class compl const const_cast constexpr continue decltype default delete do double dynamic_cast
else enum explicit export extern false float for friend goto if inline int long mutable namespace
new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual
void volatile wchar_t while xor xor_eq""".split())

BASE_TYPECODES = {
    idltype.tk_short: "_tc_short",
    idltype.tk_long: "_tc_long",
    idltype.tk_ushort: "_tc_ushort",
    idltype.tk_ulong: "_tc_ulong",
    idltype.tk_float: "_tc_float",
    idltype.tk_double: "_tc_double",
    idltype.tk_boolean: "_tc_boolean",
    idltype.tk_char: "_tc_char",
    idltype.tk_octet: "_tc_octet",
    idltype.tk_any: "_tc_any",
    idltype.tk_TypeCode: "_tc_TypeCode",
    idltype.tk_longlong: "_tc_longlong",
    idltype.tk_ulonglong: "_tc_ulonglong",
    idltype.tk_longdouble: "_tc_longdouble",
    idltype.tk_wchar: "_tc_wchar",
}


class Unsupported(Exception):
    pass


def cxxName(scopedName):
    return "::" + "::".join("_cxx_" + n if n in CXX_KEYWORDS else n for n in scopedName)


def typeCodeName(scopedName):
    return cxxName(scopedName[:-1] + ["_tc_" + scopedName[-1]])


class Collector(idlvisitor.AstVisitor):
    """Gathers every interface, in declaration order, and the files their types come from."""

    def __init__(self):
        self.interfaces = []
        self.files = []

    def visitAST(self, node):
        for declaration in node.declarations():
            declaration.accept(self)

    def visitModule(self, node):
        for definition in node.definitions():
            definition.accept(self)

    def visitInterface(self, node):
        if node.local() or node.abstract():
            return
        self.interfaces.append(node)
        for declaration in node.declarations():
            declaration.accept(self)

    def uses(self, declaration):
        if not declaration.builtIn() and declaration.file() not in self.files:
            self.files.append(declaration.file())


class TableWriter:
    def __init__(self, collector):
        self.collector = collector
        self.exceptions = []  # idlast.Exception, in first-use order

    def typeCode(self, type_):
        kind = type_.kind()
        if kind in BASE_TYPECODES:
            return "::CORBA::" + BASE_TYPECODES[kind]
        if kind == idltype.tk_string:
            if type_.bound():
                raise Unsupported("a bounded string")
            return "::CORBA::_tc_string"
        if kind == idltype.tk_wstring:
            if type_.bound():
                raise Unsupported("a bounded wide string")
            return "::CORBA::_tc_wstring"
        if isinstance(type_, idltype.Declared):
            if type_.scopedName() == ["CORBA", "Object"]:
                return "::CORBA::_tc_Object"
            self.collector.uses(type_.decl())
            return typeCodeName(type_.scopedName())
        raise Unsupported(idltype.kind_map.get(kind, str(kind)))

    def exceptionIndex(self, exception):
        if exception not in self.exceptions:
            self.exceptions.append(exception)
            self.collector.uses(exception)
        return self.exceptions.index(exception)

    def operations(self, interface):
        rows = []
        for callable_ in interface.all_callables():
            if isinstance(callable_, idlast.Attribute):
                for name in callable_.identifiers():
                    rows.append(("_get_" + name, False, [self.typeCode(callable_.attrType())], []))
                    if not callable_.readonly():
                        rows.append(("_set_" + name, False, [], []))
                continue
            results = []
            if callable_.returnType().kind() != idltype.tk_void:
                results.append(self.typeCode(callable_.returnType()))
            for parameter in callable_.parameters():
                if parameter.is_out():
                    results.append(self.typeCode(parameter.paramType()))
            raises = [self.exceptionIndex(e) for e in callable_.raises()]
            rows.append((callable_.identifier(), bool(callable_.oneway()), results, raises))
        return rows

    def text(self, system):
        lines = []
        out = type("Lines", (), {"write": lambda _, text: lines.append(text)})()
        tables = []
        for interface in self.collector.interfaces:
            self.collector.uses(interface)
            try:
                tables.append((interface, self.operations(interface)))
            except Unsupported as e:
                raise SystemExit("operationtypes: %s in %s is not in the table's reach" %
                                 (e, "::".join(interface.scopedName())))

        out.write("// Generated by simradio/idl/operationtypes.py: do not edit.\n")
        out.write('#include "common/OperationTypes.h"\n\n')
        for path in self.collector.files:
            out.write("#include %s\n" % header(path, system))
        out.write("\nnamespace simradio {\n\nnamespace {\n\n")
        for index, exception in enumerate(self.exceptions):
            out.write("[[noreturn]] void raise%d(cdrStream& members) {\n" % index)
            out.write("  %s exception;\n" % cxxName(exception.scopedName()))
            out.write("  exception <<= members;\n  throw exception;\n}\n\n")
        out.write("}  // namespace\n\n")
        out.write("const std::vector<ExceptionType>& OperationTypes::exceptions() {\n")
        out.write("  static const std::vector<ExceptionType> table = {\n")
        for index, exception in enumerate(self.exceptions):
            out.write('      {"%s", %s, &raise%d},\n' %
                      (exception.repoId(), typeCodeName(exception.scopedName()), index))
        out.write("  };\n  return table;\n}\n\n")
        out.write("const std::vector<InterfaceType>& OperationTypes::interfaces() {\n")
        out.write("  const std::vector<ExceptionType>& raised = exceptions();\n")
        out.write("  static const std::vector<InterfaceType> table = {\n")
        for interface, rows in tables:
            out.write('      {"%s",\n       "%s",\n       {\n' %
                      ("::".join(interface.scopedName()), interface.repoId()))
            for name, oneway, results, raises in rows:
                out.write('           {"%s", %s, {%s}, {%s}},\n' %
                          (name, "true" if oneway else "false", ", ".join(results),
                           ", ".join("&raised[%d]" % i for i in raises)))
            out.write("       }},\n")
        out.write("  };\n  return table;\n}\n\n}  // namespace simradio\n")
        return "".join(lines)


def header(path, system):
    """The C++ header of an IDL file's stubs: omniORB's own for its IDL (the COS services' and the
    naming service's), the project's otherwise. omniidl names a file as its #include did."""
    idl = os.path.basename(path)
    name = idl[:-len(".idl")] + ".hh"
    if system and os.path.exists(os.path.join(system, "COS", idl)):
        return "<COS/%s>" % name
    if system and os.path.exists(os.path.join(system, idl)):
        return "<omniORB4/%s>" % name
    return '"%s"' % name


def run(tree, args):
    options = dict(a.split("=", 1) for a in args if "=" in a)
    if "out" not in options:
        raise SystemExit("operationtypes: -Wbout=FILE names the table to write")
    collector = Collector()
    tree.accept(collector)
    text = TableWriter(collector).text(options.get("system", ""))
    # Written whole or not at all: a build stopped half-way leaves no table that looks made.
    with open(options["out"] + ".part", "w") as out:
        out.write(text)
    os.replace(options["out"] + ".part", options["out"])
