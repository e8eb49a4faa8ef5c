#!/bin/sh
# Runs one compile through ccache, set up so that all checkouts of the project share their results.
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
shift

case "$*" in
*-emit-pch*)
    # A precompiled header holds absolute paths, so each checkout makes its own, and the cache knows it by the
    # text that went into it.
    "$@" || exit
    for argument; do
        case "$argument" in *.hxx.pch) output=$argument ;; esac
    done
    cksum <"${output%.pch}" >"$output.sum"
    ;;
*) exec ccache "$@" ;;
esac
