#!/usr/bin/env bash
# Runs one compile through ccache, set up so that all checkouts of the project share their results.
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
shift

# A precompiled header holds absolute paths, so each checkout makes its own, and the cache knows it by the text that
# went into it.
if [[ "$*" == *-emit-pch* ]]; then
    "$@" || exit
    for argument; do
        [[ "$argument" != *.hxx.pch ]] || cksum <"${argument%.pch}" >"$argument.sum"
    done
    exit
fi

# CMake names that text a second time, by a path that ccache cannot make relative. The compiler does not need it.
command=()
while (($#)); do
    if [[ "$1 ${2-}" == "-Xclang -include" ]]; then
        shift 4
    else
        command+=("$1")
        shift
    fi
done
exec ccache "${command[@]}"
