-- A demonstration of the song script interface: the player's receptors
-- sway, the opponent's notes weave on their way down and its receptors hop
-- when it sings, the camera leans and pulses, a sprite of the script's own
-- drifts behind the singers, the HUD and the window react to the beat and
-- to misses, and the sprite leaves before the last bars.

local swayAmount = 18
local weaveAmount = 14
local ghost = nil
local windowHome = nil

function start(song)
	print("script for " .. song .. " starting at " .. bpm .. " bpm, step " .. crochet .. " ms")
	ghost = makeSprite("ghost", "ghostSprite", true)
	setActorAlpha(0, ghost)
	setActorScale(0.8, ghost)
	setActorX(screenWidth / 2 - 200, ghost)
	setActorY(80, ghost)
	tweenFadeIn(ghost, 0.6, 2, "ghostShown")
	windowHome = { getWindowX(), getWindowY() }
	followXOffset = 0
	followYOffset = 0
end

function ghostShown(id)
	tweenPosOut(id, getActorX(id) + 120, 60, 3, "ghostDrifted")
end

function ghostDrifted(id)
	tweenPosIn(id, getActorX(id) - 120, 100, 3, "ghostShown")
end

-- Where an opponent's note would be on its way to its receptor.
local function noteY(i, lane)
	local travelled = 0.45 * (songPos - getRenderedNoteStrumtime(i)) * scrollspeed
	local y = _G["defaultStrum" .. lane .. "Y"]
	if downscroll == 1 then
		return y + travelled
	end
	return y - travelled
end

function update(elapsed)
	-- The player's receptors sway on a slow wave; the opponent's stay put.
	local t = songPos / 1000
	for i = 4, 7 do
		setActorX(_G["defaultStrum" .. i .. "X"] + math.sin(t * 2 + i) * swayAmount, i)
		setActorY(_G["defaultStrum" .. i .. "Y"] + math.cos(t * 2 + i) * swayAmount * 0.4, i)
	end
	-- The opponent's notes weave; a note the script places stays where it is
	-- put, so each is placed every frame until the opponent plays it.
	for i = 0, getRenderedNotes() - 1 do
		if not getRenderedNoteHit(i) and not isSustain(i) then
			local lane = getRenderedNoteType(i)
			local weave = math.sin(t * 4 + getRenderedNoteStrumtime(i) / 300) * weaveAmount
			setRenderedNotePos(getRenderedNoteCalcX(i) + weave, noteY(i, lane), i)
		end
	end
	cameraAngle = math.sin(t * 0.7) * 1.5
end

function beatHit(beat)
	if beat % 8 == 0 then
		setCamZoom(cameraZoom + 0.03)
		tweenCameraZoomOut(cameraZoom, 0.4, "zoomDone")
		setHudZoom(hudZoom + 0.02)
	end
	if beat % 16 == 8 then
		for i = 0, 3 do
			tweenAngle(i, getActorAngle(i) + 360, 0.5, "spinDone")
		end
	end
	if beat % 32 == 16 then
		playActorAnimation("girlfriend", "cheer", true)
		setWindowPos(windowHome[1] + 6, windowHome[2])
	elseif beat % 32 == 17 then
		setWindowPos(windowHome[1], windowHome[2])
	end
	if beat == 200 and ghost ~= nil then
		tweenFadeOut(ghost, 0, 1, "ghostGone")
	end
end

function zoomDone(name) end

function spinDone(id)
	setActorAngle(getActorAngle(id) % 360, id)
end

function ghostGone(id)
	destroySprite(id)
	ghost = nil
end

function stepHit(step)
	-- Drift the camera a little towards whoever sings.
	if mustHit == 1 then
		followXOffset = 40
	else
		followXOffset = -40
	end
end

function playerTwoSing(lane, position)
	if getHudX() ~= 0 then setHudPosition(0, 0) end
	-- The opponent's receptor of the lane hops and lands again.
	local x = _G["defaultStrum" .. lane .. "X"]
	local y = _G["defaultStrum" .. lane .. "Y"]
	setActorY(y - 12, lane)
	tweenPosOut(lane, x, y, 0.15, "landed")
end

function landed(id) end

function playerOneSing(lane, position)
	setActorScale(1.0, "boyfriend")
end

function playerOneMiss(lane, position)
	tweenHudPos(8, 0, 0.05, "shakeBack")
	setHealth(getProperty("health") - 0.02)
end

function shakeBack(name)
	tweenHudPos(0, 0, 0.1, "settled")
end

function settled(name) end

function keyPressed(key)
	if key == "up" then
		setActorAngle(getActorAngle("girlfriend") + 2, "girlfriend")
	end
end

function playerOneTurn()
	showOnlyStrums = false
end

function playerTwoTurn()
	strumLine1Visible = true
end
