-- Every text the player reads, by key: simplified Chinese, traditional Chinese, English.
-- Format placeholders are the same in all three languages. Keep each text under 300 bytes.
StringConfig = {}

local texts = {
    -- title screen and quitting
    start = { "开始", "開始", "Start" },
    click_again_tip = { "再按一次返回键退出游戏", "再按一次返回鍵退出遊戲", "Press Back again to quit" },
    -- the store cannot be written now, or its file cannot be read
    save_not_now_tip = { "存储空间不足或存档被占用，进度暂时无法保存", "儲存空間不足或存檔被佔用，進度暫時無法儲存",
        "Progress cannot be saved right now" },
    save_unreadable_tip = { "存档无法读取，本次游戏的进度不会保存", "存檔無法讀取，本次遊戲的進度不會儲存",
        "Your saved progress cannot be read; this game will not be saved" },
    no_network_tip = { "网络不可以用，是被偷走了吗？", "網路不可以用，是被偷走了嗎？",
        "No network. Has someone stolen it?" },
    -- the WeChat offers: "#xx" tags colour the text before them
    wechat_relive_offer = { "即将打开微信，打开微信后搜索#wa岚汐互娱#ra并关注，即可获得#wa5宝石#ra奖励",
        "即將打開微信，打開微信後搜索#wa嵐汐互娛#ra並關注，即可獲得#wa5寶石#ra獎勵",
        "WeChat opens next: search for #waLanxi Games#ra and follow it to get #wa5 stones#ra" },
    wechat_news_offer = { "即将打开微信，打开微信后搜索#wa岚汐互娱#ra并关注，即可获得更多好游戏资讯",
        "即將打開微信，打開微信後搜索#wa嵐汐互娛#ra並關注，即可獲得更多好遊戲資訊",
        "WeChat opens next: search for #waLanxi Games#ra and follow it for news of more good games" },
    wechat_offer_ok = { "好的", "好的", "OK" },

    -- level select map
    game_end_up_tip = { "更多关卡", "更多關卡", "More levels" },
    game_end_down_tip = { "敬请期待", "敬請期待", "coming soon" },
    open_theme_tip = { "花费%d颗宝石，提前开启下一个主题吗？", "花費%d顆寶石，提前開啟下一個主題嗎？",
        "Open the next theme now for %d stones?" },
    early_open = { "提前开启", "提前開啟", "Open now" },
    open_theme_short_tip = { "宝石不足：需要%d颗，你只有%d颗", "寶石不足：需要%d顆，你只有%d顆",
        "Not enough stones: %d needed, you have %d" },
    at_for_coins = { "关注送金币", "關注送金幣", "Follow for coins" },
    share = { "分享", "分享", "Share" },

    -- level start, win and loss panels
    pass = { "第%d关", "第%d關", "Level %d" },
    -- the pause panel's buttons
    pause_resume = { "继续", "繼續", "Resume" },
    pause_map = { "地图", "地圖", "Map" },
    pause_replay = { "重玩", "重玩", "Replay" },
    pause_sound = { "声音", "聲音", "Sound" },
    -- the briefing: targets, then coins; English has a form for one of either
    pass_tip = { "收集%d个目标，还有%d枚金币等你拿！", "收集%d個目標，還有%d枚金幣等你拿！",
        "Collect %d targets; %d coins are waiting!" },
    pass_tip_one_target = { "收集%d个目标，还有%d枚金币等你拿！", "收集%d個目標，還有%d枚金幣等你拿！",
        "Collect %d target; %d coins are waiting!" },
    pass_tip_one_coin = { "收集%d个目标，还有%d枚金币等你拿！", "收集%d個目標，還有%d枚金幣等你拿！",
        "Collect %d targets; %d coin is waiting!" },
    pass_tip_one_each = { "收集%d个目标，还有%d枚金币等你拿！", "收集%d個目標，還有%d枚金幣等你拿！",
        "Collect %d target; %d coin is waiting!" },
    -- best score, then the level's stone figure (unused: starting a level costs nothing)
    challenge_tip = { "最高分%d，再玩一次不花宝石", "最高分%d，再玩一次不花寶石",
        "Best score %d. Playing again is free" },
    get_coins = { "免费金币", "免費金幣", "Free coins" },
    download_finished = { "今天已经领过啦，明天再来！", "今天已經領過啦，明天再來！",
        "Already collected today. Come back tomorrow!" },
    best_score = { "最高分：", "最高分：", "Best:" },
    obtain = { "获得：", "獲得：", "Got:" },
    skip = { "跳过", "跳過", "Skip" },
    free_relive = { "免费复活", "免費復活", "Free revive" },
    buy_relive = { "购买复活", "購買復活", "Revive" },

    -- pause panel and tutorial
    guide_retry_tip = { "点这里可以重新开始本关", "點這裡可以重新開始本關", "Tap here to start the level again" },
    guide_operation_tip = { "按方向键移动，收集所有目标后走进出口", "按方向鍵移動，收集所有目標後走進出口",
        "Use the arrows to move. Collect every target, then step into the exit" },

    -- skills
    skill_slow_name = { "减速", "減速", "Slow" },
    skill_stop_name = { "定身", "定身", "Freeze" },
    skill_hide_name = { "隐身", "隱身", "Hide" },
    skill_slow_function = { "让所有怪物放慢脚步", "讓所有怪物放慢腳步", "Slows every monster down" },
    skill_stop_function = { "让所有怪物停在原地", "讓所有怪物停在原地", "Stops every monster where it is" },
    skill_hide_function = { "让怪物碰不到你", "讓怪物碰不到你", "Monsters cannot touch you" },
    skill_not_open_stone_tip = { "%s技能还未开启，花费%d颗宝石立即开启吗？\n%s",
        "%s技能還未開啟，花費%d顆寶石立即開啟嗎？\n%s", "%s is locked. Open it now for %d stones?\n%s" },
    open_success = { "%s开启成功", "%s開啟成功", "%s unlocked" },
    upgrade_success = { "%s升级成功", "%s升級成功", "%s upgraded" },

    -- help and settings
    help = { "帮助", "幫助", "Help" },
    set = { "设置", "設置", "Settings" },
    rules = { "规则", "規則", "Rules" },
    Props_introduced = { "道具介绍", "道具介紹", "Items" },
    option = { "选项", "選項", "Options" },
    about = { "关于", "關於", "About" },
    rules_of_game = { "游戏规则：", "遊戲規則：", "Rules:" },
    content_of_rule = { "收集关卡里所有的目标，出口就会打开，走进出口即可过关。金币收集得越多，星星越多。",
        "收集關卡裡所有的目標，出口就會打開，走進出口即可過關。金幣收集得越多，星星越多。",
        "Collect every target to open the exit, then step in. The more coins you pick up, the more stars you earn." },
    operation = { "操作：", "操作：", "Controls:" },
    content_of_operation = { "用屏幕下方的方向键控制主角移动，小心避开怪物。",
        "用螢幕下方的方向鍵控制主角移動，小心避開怪物。",
        "Steer the hero with the arrows at the bottom of the screen and keep clear of the monsters." },
    skill_hide_intro = { "隐身：在一段时间内，怪物碰不到你。", "隱身：在一段時間內，怪物碰不到你。",
        "Hide: for a while, monsters cannot touch you." },
    music = { "音乐", "音樂", "Music" },
    effect = { "音效", "音效", "Sound" },
    feedback = { "反馈", "反饋", "Feedback" },
    developer = { "开发：微光工作室", "開發：微光工作室", "Developer: Glimmer Studio" },
    publisher = { "发行：岚汐互娱", "發行：嵐汐互娛", "Publisher: Lanxi Interactive" },
    -- followed by the build's support address, when it has one
    email = { "邮箱：", "郵箱：", "Email: " },

    -- exchange
    shop_title = { "商店", "商店", "Shop" },
    free_exchange = { "金币兑换", "金幣兌換", "Coins for stones" },
    -- coins, then the stones they buy; English has a form for one of either
    exchange_tip = { "你有%d枚金币，可以兑换%d颗宝石", "你有%d枚金幣，可以兌換%d顆寶石",
        "You have %d coins, enough for %d stones" },
    exchange_tip_one_coin = { "你有%d枚金币，可以兑换%d颗宝石", "你有%d枚金幣，可以兌換%d顆寶石",
        "You have %d coin, enough for %d stones" },
    exchange_tip_one_stone = { "你有%d枚金币，可以兑换%d颗宝石", "你有%d枚金幣，可以兌換%d顆寶石",
        "You have %d coins, enough for %d stone" },
    exchange = { "兑换", "兌換", "Exchange" },
    suoqu_coins = { "向好友要金币", "向好友要金幣", "Ask a friend" },
    free_coins = { "免费金币", "免費金幣", "Free coins" },
    free_coins_title = { "免费领金币", "免費領金幣", "Get coins for free" },
    exchange_done = { "已用%d枚金币兑换%d颗宝石", "已用%d枚金幣兌換%d顆寶石", "Exchanged %d coins for %d stones" },
    exchange_done_one = { "已用%d枚金币兑换%d颗宝石", "已用%d枚金幣兌換%d顆寶石", "Exchanged %d coins for %d stone" },
    exchange_short = { "攒够%d枚金币才能兑换一颗宝石", "攢夠%d枚金幣才能兌換一顆寶石",
        "Collect %d coins to get a stone" },

    -- sharing on the desktop, where the clipboard stands in for the share sheet
    share_copied_wechat = { "分享内容已复制，打开微信粘贴即可分享", "分享內容已複製，打開微信貼上即可分享",
        "Copied: paste it into WeChat to share" },
    share_copied = { "分享内容已复制，粘贴到你想分享的地方吧", "分享內容已複製，貼到你想分享的地方吧",
        "Copied: paste it where you want to share" },
    share_failed = { "这次没能分享，请稍后再试", "這次沒能分享，請稍後再試",
        "Not shared. Please try again later" },
}
StringConfig.texts = texts

local function language(index)
    return function(key)
        local row = texts[key]
        if row then return row[index] end
    end
end

StringConfig.simplified_chinese = language(1)
StringConfig.traditional_chinese = language(2)
StringConfig.English = language(3)
