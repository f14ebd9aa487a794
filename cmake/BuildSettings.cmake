# Values that belong to one build of the game. Change them with -DNAME=VALUE.
set(VUZEVOZ_PASSPHRASE "Kq8#Zt2mRx5" CACHE STRING "Key of the saves; those made under another can't be read")
set(VUZEVOZ_BANNER_AD_UNIT "banner" CACHE STRING "Ad unit of the banner")
set(VUZEVOZ_REWARDED_AD_UNIT "rewarded" CACHE STRING "Ad unit of the rewarded ads")

set(service_ids "")
foreach(id
    leaderboard_top_score__normal_mode
    leaderboard_top_score__time_limit_mode
    leaderboard_play_time_time_limit_mode
    achievement_score_50k
    achievement_score_100k
    achievement_score_250k
    achievement_score_500k
    achievement_score_1000k
    achievement_kill_calculator
    achievement_kill_tetris
    achievement_kill_tamagotchi
    achievement_kill_gamewatch
    achievement_kill_gameboy
    achievement_kill_tape_player
    achievement_kill_pager
    achievement_kill_first_mobile
    achievement_kill_old_computer)
  string(TOUPPER VUZEVOZ_${id} setting)
  set(${setting} ${id} CACHE STRING "Identifier that the game service issued")
  string(APPEND service_ids "  static constexpr const char* ${id} = R\"setting(${${setting}})setting\";\n")
endforeach()

file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vuzevoz)
configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
