#!/bin/sh
# Fails when the module's shared library exports anything beyond its entry points and the
# exception classes.
set -eu
lib=$1
symbols=$(nm -DC --defined-only "$lib" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }')
[ -n "$symbols" ] || { echo "no exported symbols in $lib"; exit 1; }
entries='^(ModuleVersion|Initialize|Shutdown|Export|Import|ImportFateCounts|ImportEnding|Solve|ModelCheck|CalculateProps|ShowLog|QueryElements|QuerySolverLanguage|DialogCreate|DialogUpdate|DialogApply|DialogClose|ChangeContext)$'
exceptions='^((typeinfo|typeinfo name|vtable) for )?(PelmorOrvia::(Exception|BadAttribute|NoActiveStep|UnknownProperty|BadEntityID|BadEntityName|InvalidValue|ConstraintCollision|ThicknessQueryError|ScalarFieldQueryError|VectorFieldQueryError|NoCsysProperty)|Pelmor::(Invariant|VecMatException|FemPropException|InvalidJacobian))\b'
unexpected=$(printf '%s\n' "$symbols" | grep -Ev "$entries" | grep -Ev "$exceptions" || true)
if [ -n "$unexpected" ]; then
    echo "unexpected exported symbols in $lib:"
    printf '%s\n' "$unexpected"
    exit 1
fi
for entry in ModuleVersion Initialize Shutdown DialogClose CalculateProps DialogCreate DialogUpdate \
    DialogApply ChangeContext; do
    printf '%s\n' "$symbols" | grep -qx "$entry" || { echo "entry point $entry is not exported"; exit 1; }
done
printf '%s\n' "$symbols" | grep -q '^typeinfo for PelmorOrvia::Exception$' ||
    { echo "typeinfo for PelmorOrvia::Exception is not exported"; exit 1; }
for type in Pelmor::VecMatException Pelmor::FemPropException Pelmor::InvalidJacobian; do
    printf '%s\n' "$symbols" | grep -qx "typeinfo for $type" ||
        { echo "typeinfo for $type is not exported"; exit 1; }
done
echo "exports of $lib: OK"
