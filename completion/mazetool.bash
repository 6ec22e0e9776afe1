# bash completion for mazetool: the commands, each command's options, the
# words some options take, and file names where a file goes. Installed as
# share/bash-completion/completions/mazetool; or source it by hand.

_mazetool()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local before=""
    ((COMP_CWORD >= 2)) && before=${COMP_WORDS[COMP_CWORD - 2]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W 'gen check convert solve render help version --help --version' -- "$cur")
        return
    fi

    local options takes_file=yes
    case ${COMP_WORDS[1]} in
    gen)
        options='--algorithm --seed --braid --start --goal -o --help'
        takes_file=no # ROWS COLS
        ;;
    check) options='--help' ;;
    convert) options='--from --to -o --help' ;;
    solve) options='--format -o --help' ;;
    render) options='-o --solution --cell --help' ;;
    *) return ;;
    esac

    local words=""
    case $prev in
    --algorithm) words='backtracker kruskal wilson' ;;
    --format) words='cells posts' ;;
    --from | --to) words='posts' ;;
    -o)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --seed | --braid | --start | --goal | --cell) return ;; # a number
    esac
    if [[ -n $words ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        return
    fi
    case $before in
    --start | --goal) return ;; # the column after the row
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    elif [[ $takes_file == yes ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _mazetool mazetool
